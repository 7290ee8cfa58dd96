// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared arithmetic of a sampled formula (see formula_program.h): the formula's
// pieces read once into tokens as the expansion pass would meet them, parsed into sums,
// terms and factors, and evaluated per sample without any text.
#include "engine/formula_program.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/engine.h"
#include "engine/internal.h"
#include "engine/number_digits.h"

namespace zentu {
namespace {

// What the passes see of the formula once the expansion pass has run: numbers (a number
// the user wrote, PI, a named constant), the sample's value, the calls still to be
// evaluated, and the operators.
enum class TokenKind : unsigned char {
    Number,
    Variable,
    Call,  // a single-argument function with its "("
    Open,
    Close,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Factorial,
};

struct Token {
    TokenKind kind;
    Op op = Op::Pi;         // Call
    long double value = 0;  // Number: the value its text reads as
};

// The operators that the passes reduce: "+", "-", "*", "/", "^", "!".
bool OperatorToken(char c, TokenKind& kind) {
    switch (c) {
        case '+':
            kind = TokenKind::Plus;
            return true;
        case '-':
            kind = TokenKind::Minus;
            return true;
        case '*':
            kind = TokenKind::Times;
            return true;
        case '/':
            kind = TokenKind::Divide;
            return true;
        case '^':
            kind = TokenKind::Power;
            return true;
        case '!':
            kind = TokenKind::Factorial;
            return true;
        default:
            return false;
    }
}

bool EndsValueToken(TokenKind k) {
    return k == TokenKind::Number || k == TokenKind::Variable || k == TokenKind::Close ||
           k == TokenKind::Factorial;
}

// A number token as the expansion pass copies it and the later passes read it; false for
// a token that the expansion pass reports as a syntax error, or one that reads as
// infinity or overflows.
bool ReadNumberToken(std::string_view token, long double& value) {
    if (!IsWellFormedToken(token)) return false;
    try {
        value = TextToNumber(token);
    } catch (const EvalFailure&) {
        return false;
    }
    return std::isfinite(value);
}

// The tokens of the pieces with a Variable in every gap, and the "*" that the expansion
// pass puts between a call or constant and a value joined onto it. False where the text
// holds anything that a program does not cover, or where a gap's value would run into a
// number token of the text around it.
bool Tokenise(const std::vector<std::string>& pieces, std::vector<Token>& tokens) {
    std::vector<bool> opened_by_call;  // for each "(" not yet closed
    const auto join_before = [&tokens] {
        if (!tokens.empty() && EndsValueToken(tokens.back().kind))
            tokens.push_back({TokenKind::Times});
    };
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string_view text = pieces[k];
        const bool gap_after = k + 1 < pieces.size();
        if (k > 0) {
            const std::string_view before = pieces[k - 1];
            if (!before.empty()) {
                const char last = before.back();
                if (IsNumberChar(last)) return false;
                if ((last == '+' || last == '-') && before.size() >= 2 &&
                    before[before.size() - 2] == 'E')
                    return false;
            }
            if (!text.empty() && IsNumberChar(text.front())) return false;
            tokens.push_back({TokenKind::Variable});
        }
        // After a call or a constant, a number directly following it is multiplied with it.
        // False when the call or constant ends right before a gap, where the "*" would
        // depend on the sample's text (the variable's own "*" is always there).
        const auto join_after = [&](std::size_t p) {
            if (p < text.size() && (IsDigit(text[p]) || text[p] == '.'))
                tokens.push_back({TokenKind::Times});
            return p < text.size() || !gap_after;
        };
        std::size_t p = 0;
        while (p < text.size()) {
            const char ch = text[p];
            if (ch == '(') {
                opened_by_call.push_back(false);
                tokens.push_back({TokenKind::Open});
                ++p;
                continue;
            }
            if (ch == ')') {
                if (opened_by_call.empty()) return false;
                const bool call = opened_by_call.back();
                opened_by_call.pop_back();
                tokens.push_back({TokenKind::Close});
                ++p;
                if (call && !join_after(p)) return false;
                continue;
            }
            if (TokenKind op; OperatorToken(ch, op)) {
                tokens.push_back({op});
                ++p;
                continue;
            }
            if (ch == '.' || IsDigit(ch)) {
                const std::size_t len = NumberTokenLength(text, p);
                Token number{TokenKind::Number};
                if (!ReadNumberToken(text.substr(p, len), number.value)) return false;
                tokens.push_back(number);
                p += len;
                continue;
            }
            RecognisedName name;
            if (!(IsLetter(ch) || ch == '_') || !RecogniseName(text, p, name)) return false;
            if (name.family == Family::Constant) {
                Token number{TokenKind::Number};
                if (name.inserted.empty())
                    number.value = NumberTextValue(std::numbers::pi_v<long double>);
                else if (!ReadNumberToken(name.inserted, number.value))
                    return false;
                join_before();
                tokens.push_back(number);
                p += name.length;
                if (!join_after(p)) return false;
                continue;
            }
            if (name.family != Family::Numeric) return false;  // ANS, lists, series, INT, DIF
            join_before();
            tokens.push_back({TokenKind::Call, name.op});
            opened_by_call.push_back(true);
            p += name.length;
        }
    }
    return opened_by_call.empty();
}

}  // namespace

// The formula as the passes evaluate it. A sum is a run of terms joined by single signs
// (the first with an optional sign); a term a run of factors joined by "*" or "/", each
// after an optional single sign; a factor a primary with an optional "^" and exponent; a
// primary a number, the variable, a call or a group.
struct FormulaProgram::Parts {
    enum class PrimaryKind : unsigned char { Constant, Variable, Call, Group };
    struct Primary {
        PrimaryKind kind;
        Op op = Op::Pi;         // Call
        int sum = -1;           // Call: its argument; Group: its inner sum
        long double value = 0;  // Constant: the value its text reads as
        bool minus = false;     // Constant: its text begins with "-" (a call's value)
    };
    struct Factor {
        int base = -1;  // a primary
        bool power = false;
        int exponent_sign = 1;
        int exponent = -1;  // a primary
        bool folded = false;
        long double value = 0;  // folded: the written power's value
    };
    struct Step {
        bool divide = false;
        int sign = 1;  // the sign written after the operator
        int factor = -1;
    };
    struct Term {
        int sign = 1;  // the sign before the term (+1 when none)
        int first = -1;
        int steps_begin = 0, steps_end = 0;
    };
    struct Sum {
        int terms_begin = 0, terms_end = 0;
        bool constant = false;  // holds no occurrence of the variable: its value is kept
        long double value = 0;
        // The sum begins with a sign and a power of a number: when the sum is evaluated as
        // a text of its own, that sign is taken into the power's base.
        bool signed_power_first = false;
    };
    std::vector<Primary> primaries;
    std::vector<Factor> factors;
    std::vector<Step> steps;
    std::vector<Term> terms;
    std::vector<Sum> sums;
    int root = -1;
};

namespace {

using Parts = FormulaProgram::Parts;

// A number as a pass wrote it: its value when read back, and whether its text begins with
// "-" (also for a negative value too small for the 12 decimals, which reads as -0).
struct Written {
    long double value;
    bool minus;
};

// The value a result has once written into the text and read back; the common values
// straight from their bits (a value of the fixed range is not zero, so its sign bit is
// its "-").
Written Write(long double r) {
    const ExtendedBits bits = BitsOf(r);
    Written w;
    if (FixedTextValue(bits, w.value))
        w.minus = bits.Negative();
    else
        w = {NumberTextValue(r), r < 0};
    return w;
}

// One sample's evaluation. Each function gives what the passes give for that part of the
// text, and fails (EvalFailure) where they do. Where the sample leaves the program's rules
// the evaluation is Unsure: it goes on with a stand-in value (cheaper than leaving at once
// by an exception), and neither its value nor a failure after that point counts; the text
// decides.
class Evaluation {
  public:
    Evaluation(const Parts& parts, Written variable) : parts_(parts), variable_(variable) {}

    bool Unsure() const { return unsure_; }

    // A sum as SumPass adds it, in full precision.
    long double SumValue(int index) const {
        const Parts::Sum& sum = parts_.sums[std::size_t(index)];
        if (sum.constant) return sum.value;
        long double r = TermValue(sum.terms_begin, true);
        for (int t = sum.terms_begin + 1; t < sum.terms_end; ++t) {
            const long double v = TermValue(t, false);
            const long double s = r + v;
            if (std::isnan(s) || (std::isinf(s) && std::isfinite(r) && std::isfinite(v)))
                throw EvalFailure{};
            r = s;
        }
        return r;
    }

    // What the text of a number, call, group or power reads as once a pass has written it.
    Written Factor(int factor_index) const {
        const Parts::Factor& f = parts_.factors[std::size_t(factor_index)];
        if (f.folded) return {f.value, false};
        if (f.power) return Write(PowerValue(f));
        const Parts::Primary& p = parts_.primaries[std::size_t(f.base)];
        if (p.kind == Parts::PrimaryKind::Group) return Write(Checked(SumValue(p.sum)));
        return Token(p);
    }

    // A power: its base, a number whose sign the passes may or may not take into it, is
    // left to the text when it is negative; a group's value is the base as it is.
    long double PowerValue(const Parts::Factor& f) const {
        const Parts::Primary& base = parts_.primaries[std::size_t(f.base)];
        long double b;
        if (base.kind == Parts::PrimaryKind::Group) {
            b = SumValue(base.sum);
        } else {
            const Written token = Token(base);
            if (token.minus) {
                unsure_ = true;
                return 1;
            }
            b = token.value;
        }
        const Parts::Primary& exponent = parts_.primaries[std::size_t(f.exponent)];
        const long double e = exponent.kind == Parts::PrimaryKind::Group
                                  ? SumValue(exponent.sum) * f.exponent_sign
                                  : f.exponent_sign * Token(exponent).value;
        if (!(b > 0) || std::isinf(b)) throw EvalFailure{};
        return Checked(std::exp(std::log(b) * e));
    }

  private:
    // A number, the variable or a call as its text reads, sign included.
    Written Token(const Parts::Primary& p) const {
        switch (p.kind) {
            case Parts::PrimaryKind::Constant:
                return {p.value, p.minus};
            case Parts::PrimaryKind::Variable:
                return variable_;
            default:
                return Write(Checked(ApplyNumeric(p.op, SumValue(p.sum))));
        }
    }

    // A term as ProductPass reduces it and SumPass reads the result. The number that ends
    // the output is the left operand of the next "*" or "/", together with the sign before
    // it when that sign stands first in the text or after another sign: its own "-" when
    // it has one, else the term's sign only in the first term (a later term's sign follows
    // a number). What the products leave of the term's sign, SumPass folds in at the end.
    //
    // A sign is applied as the passes apply it, by a multiplication by -1 or 1, here the
    // same as negating or leaving the value (for zeros too).
    long double TermValue(int index, bool first) const {
        const Parts::Term& t = parts_.terms[std::size_t(index)];
        Written written = Factor(t.first);
        bool pending_minus = t.sign < 0;
        for (int s = t.steps_begin; s < t.steps_end; ++s) {
            long double left = written.value;
            if (!written.minus && first) {
                if (pending_minus) left = -left;
                pending_minus = false;
            }
            const Parts::Step& step = parts_.steps[std::size_t(s)];
            const Parts::Factor& f = parts_.factors[std::size_t(step.factor)];
            const Parts::Primary& p = parts_.primaries[std::size_t(f.base)];
            long double r;
            if (!f.power && p.kind == Parts::PrimaryKind::Group) {
                // A group on the right is reduced to its full value, not written first.
                long double v = SumValue(p.sum);
                if (step.divide) {
                    if (step.sign < 0) v = -v;
                    r = Divide(left, v);
                } else {
                    if (step.sign < 0) left = -left;
                    r = Checked(left * v);
                }
            } else {
                const Written right = Factor(step.factor);
                if (right.minus != (step.sign < 0)) left = -left;
                const long double magnitude = std::fabs(right.value);
                r = step.divide ? Divide(left, magnitude) : Checked(left * magnitude);
            }
            written = Write(r);
        }
        return pending_minus ? -written.value : written.value;
    }

    const Parts& parts_;
    Written variable_;
    mutable bool unsure_ = false;
};

// Each level of groups and calls costs the passes at most a few frames (an expansion, a
// power pass, a product pass and a group's own product pass).
constexpr int kFramesPerLevel = 4;
constexpr int kDeepestNesting = Engine::kMaxDepth / kFramesPerLevel - 4;
constexpr std::size_t kLongestFormula = 1 << 16;

// Recursive descent over the tokens into Parts; false for any shape that the program does
// not cover. Pieces without the variable are computed as soon as they are complete.
class Parser {
  public:
    Parser(const std::vector<Token>& tokens, Parts& parts) : tokens_(tokens), parts_(parts) {}

    bool ParseFormula() {
        bool variable = false;
        if (!ParseSum(true, parts_.root, variable)) return false;
        return pos_ == tokens_.size();
    }

    int deepest() const { return deepest_; }

  private:
    bool At(TokenKind k) const { return pos_ < tokens_.size() && tokens_[pos_].kind == k; }
    bool AtSign() const { return At(TokenKind::Plus) || At(TokenKind::Minus); }
    // Takes a single sign if one stands here: -1, +1, or 0 for none.
    int TakeSign() {
        if (!AtSign()) return 0;
        return tokens_[pos_++].kind == TokenKind::Minus ? -1 : 1;
    }

    bool IsNumberPower(int factor) const {
        const Parts::Factor& f = parts_.factors[std::size_t(factor)];
        return f.power && parts_.primaries[std::size_t(f.base)].kind != Parts::PrimaryKind::Group;
    }

    // `fresh`: the sum is a text of its own for the power pass (the whole formula, a
    // call's argument), not the inside of a group that the pass reads in place.
    bool ParseSum(bool fresh, int& index, bool& variable) {
        std::vector<Parts::Term> terms;
        const int leading = TakeSign();
        Parts::Sum sum;
        for (;;) {
            Parts::Term term;
            const int sign = terms.empty() ? leading : TakeSign();
            if (!terms.empty() && sign == 0) break;
            term.sign = sign == 0 ? 1 : sign;
            if (!ParseTerm(term, variable)) return false;
            if (terms.empty() && leading != 0 && IsNumberPower(term.first)) {
                if (fresh) return false;  // "-2^2": the pass would take the sign into the base
                sum.signed_power_first = true;
            }
            terms.push_back(term);
        }
        sum.terms_begin = int(parts_.terms.size());
        parts_.terms.insert(parts_.terms.end(), terms.begin(), terms.end());
        sum.terms_end = int(parts_.terms.size());
        index = int(parts_.sums.size());
        parts_.sums.push_back(sum);
        return true;
    }

    bool ParseTerm(Parts::Term& term, bool& variable) {
        if (!ParseFactor(term.first, variable)) return false;
        std::vector<Parts::Step> steps;
        while (At(TokenKind::Times) || At(TokenKind::Divide)) {
            Parts::Step step;
            step.divide = tokens_[pos_++].kind == TokenKind::Divide;
            const int sign = TakeSign();
            step.sign = sign == 0 ? 1 : sign;
            if (!ParseFactor(step.factor, variable)) return false;
            if (sign != 0 && IsNumberPower(step.factor)) return false;  // "2*-2^2"
            steps.push_back(step);
        }
        term.steps_begin = int(parts_.steps.size());
        parts_.steps.insert(parts_.steps.end(), steps.begin(), steps.end());
        term.steps_end = int(parts_.steps.size());
        return true;
    }

    bool ParseFactor(int& index, bool& variable) {
        Parts::Factor f;
        bool base_variable = false;
        if (!ParsePrimary(f.base, base_variable)) return false;
        bool exponent_variable = false;
        if (At(TokenKind::Power)) {
            ++pos_;
            const Parts::Primary& base = parts_.primaries[std::size_t(f.base)];
            // A base group is evaluated as a text of its own.
            if (base.kind == Parts::PrimaryKind::Group &&
                parts_.sums[std::size_t(base.sum)].signed_power_first)
                return false;
            // A negative number (a call of a constant argument) would leave every sample
            // to the text.
            if (base.kind == Parts::PrimaryKind::Constant && base.minus) return false;
            const int sign = TakeSign();
            f.exponent_sign = sign == 0 ? 1 : sign;
            f.power = true;
            if (!ParsePrimary(f.exponent, exponent_variable)) return false;
        }
        if (f.power && !base_variable && !exponent_variable) {
            if (!Fold([&](const Evaluation& e) { return Write(e.PowerValue(f)).value; }, f.value))
                return false;
            f.folded = true;
        }
        variable = variable || base_variable || exponent_variable;
        index = int(parts_.factors.size());
        parts_.factors.push_back(f);
        return true;
    }

    bool ParsePrimary(int& index, bool& variable) {
        if (pos_ == tokens_.size()) return false;
        const Token& token = tokens_[pos_];
        Parts::Primary p{Parts::PrimaryKind::Constant};
        switch (token.kind) {
            case TokenKind::Number:
                ++pos_;
                p.value = token.value;
                break;
            case TokenKind::Variable:
                ++pos_;
                p.kind = Parts::PrimaryKind::Variable;
                variable = true;
                break;
            case TokenKind::Call:
            case TokenKind::Open: {
                // Deeper formulas would leave too little room below Engine::kMaxDepth for
                // the program to run (see NestingBound); the passes take them.
                if (depth_ == kDeepestNesting) return false;
                ++pos_;
                const bool call = token.kind == TokenKind::Call;
                deepest_ = std::max(deepest_, ++depth_);
                bool inner_variable = false;
                if (!ParseSum(call, p.sum, inner_variable) || !At(TokenKind::Close)) return false;
                ++pos_;
                --depth_;
                Parts::Sum& sum = parts_.sums[std::size_t(p.sum)];
                if (!inner_variable) {
                    const int s = p.sum;
                    if (!Fold([s](const Evaluation& e) { return e.SumValue(s); }, sum.value))
                        return false;
                    sum.constant = true;
                }
                if (call) {
                    p.kind = Parts::PrimaryKind::Call;
                    p.op = token.op;
                    if (!inner_variable) {
                        // A call of a constant argument is a number from here on.
                        const Op op = token.op;
                        const long double arg = sum.value;
                        if (!Fold(
                                [op, arg](const Evaluation&) {
                                    return Write(Checked(ApplyNumeric(op, arg))).value;
                                },
                                p.value))
                            return false;
                        p.minus = std::signbit(p.value);  // written with "-" exactly then
                        p.kind = Parts::PrimaryKind::Constant;
                    }
                } else {
                    p.kind = Parts::PrimaryKind::Group;
                }
                variable = variable || inner_variable;
                break;
            }
            default:
                return false;
        }
        index = int(parts_.primaries.size());
        parts_.primaries.push_back(p);
        return true;
    }

    // Computes a piece without the variable once; false when it fails, or when its value
    // is one the text has to decide (then so would every sample).
    template <class Compute>
    bool Fold(const Compute& compute, long double& value) const {
        const Evaluation evaluation(parts_, {0, false});
        try {
            value = compute(evaluation);
        } catch (const EvalFailure&) {
            return false;
        }
        return !evaluation.Unsure();
    }

    const std::vector<Token>& tokens_;
    Parts& parts_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace

FormulaProgram::FormulaProgram() : parts_(std::make_unique<Parts>()) {}
FormulaProgram::~FormulaProgram() = default;

std::unique_ptr<const FormulaProgram> FormulaProgram::Compile(
    const std::vector<std::string>& pieces) {
    // Formulas are short lines; a very long one is left to the passes rather than held
    // as tokens of several times its size.
    std::size_t length = 0;
    for (const std::string& piece : pieces) length += piece.size();
    if (length > kLongestFormula) return nullptr;
    std::vector<Token> tokens;
    if (!Tokenise(pieces, tokens) || tokens.empty()) return nullptr;
    std::unique_ptr<FormulaProgram> program(new FormulaProgram());
    Parser parser(tokens, *program->parts_);
    if (!parser.ParseFormula()) return nullptr;
    program->nesting_bound_ = kFramesPerLevel * (parser.deepest() + 2);
    return program;
}

bool FormulaProgram::Run(double x, long double& value) const {
    if (!std::isfinite(x)) return false;
    const Evaluation evaluation(*parts_, {ResultTextValue(x), x < 0});
    long double v;
    try {
        v = evaluation.SumValue(parts_->root);
    } catch (const EvalFailure&) {
        if (evaluation.Unsure()) return false;
        throw;
    }
    if (evaluation.Unsure()) return false;
    value = v;
    return true;
}

}  // namespace zentu
