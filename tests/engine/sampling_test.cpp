// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling a prepared formula (Engine::EvaluateAt, as INT, DIF and the graph do) against
// the plain text pipeline: the sample's result text put in place of the variable, then
// EvaluateExpression. Random formulas of the golden corpus's mix, and formulas of the
// shapes that a formula's program computes without text, each at several samples, must
// leave both engines exactly alike: value and answer store to the last bit, error flag and
// text, the syntax report's state, the series, and the message boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/number_text.h"

namespace zentu {
namespace {

// Random formulas in a variable. `Mixed` follows the golden corpus's generator
// (tests/engine/golden/generate.py) where a variable is in play: numbers of every form,
// constants, ANS, operators and sign runs, groups with "!", "^2", "^-1" and "(2)" after
// them, functions, series statistics, and stray characters. `Shaped` builds what a
// formula's program takes on (numbers, the variable, constants, single-argument
// functions, "+", "-", "*", "/", "^", groups, values joined onto each other), with the
// signs and zeros that decide how the passes treat them.
class FormulaMaker {
  public:
    explicit FormulaMaker(std::uint64_t generator_state) : random_(generator_state) {}

    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    template <std::size_t N>
    std::string_view Pick(const std::string_view (&items)[N]) {
        return items[std::size_t(Between(0, int(N) - 1))];
    }

    std::string Number() {
        const double kind = Chance();
        if (kind < 0.35) return std::to_string(Between(0, 99));
        if (kind < 0.6) return Decimal(Between(0, 999), Between(1, 14));
        if (kind < 0.7) {
            static constexpr std::string_view signs[] = {"", "-", "+"};
            std::string s = std::to_string(Between(1, 9));
            s += 'E';
            s += Pick(signs);
            s += std::to_string(Between(0, 45));
            return s;
        }
        if (kind < 0.8) {
            std::string s = ".";
            s += std::to_string(Between(0, 99999));
            return s;
        }
        if (kind < 0.9) return Digits(Between(1, 25));
        static constexpr std::string_view odd[] = {"0",     "1",      "2",     "0.5", "1E-13",
                                                   "6E-13", "1E9999", "1.5.2", "5E",  "3."};
        return std::string(Pick(odd));
    }

    std::string Mixed(int depth, std::string_view var) {
        static constexpr std::string_view numeric[] = {
            "SIN",  "COS",  "TAN",  "COT",  "ASIN", "ACOS", "ATAN", "SINH",
            "COSH", "TANH", "SECH", "CSCH", "SINC", "EXP",  "LN",   "LOG",
            "SQRT", "SQR",  "ABS",  "SIGN", "TRNC", "RND",  "FLOR", "CEIL"};
        static constexpr std::string_view stats[] = {"SUM",  "DAVG", "DVAR", "DSTD", "DGEO",
                                                     "DHAR", "DQUA", "DSEE", "DSRT"};
        static constexpr std::string_view operators[] = {"+", "-", "*", "/", "*-", "--", "^", "+-"};
        static constexpr std::string_view after_group[] = {"", "", "!", "^2", "^-1", "(2)"};
        static constexpr std::string_view stray[] = {"X", ",", "=", " ", "(", ")", "Q", "_", ";"};
        if (depth <= 0 || Chance() < 0.25) {
            if (Chance() < 0.4) return std::string(var);
            const double leaf = Chance();
            if (leaf < 0.5) return Number();
            if (leaf < 0.75) return Constant();
            return "ANS()";
        }
        const double kind = Chance();
        const std::string a = Mixed(depth - 1, var);
        if (kind < 0.35) return a + std::string(Pick(operators)) + Mixed(depth - 1, var);
        if (kind < 0.5) return "(" + a + ")" + std::string(Pick(after_group));
        if (kind < 0.7) return std::string(Pick(numeric)) + "(" + a + ")";
        if (kind < 0.86) return std::string(Pick(stats)) + "()";
        if (kind < 0.9) return a + "!";
        return a + std::string(Pick(stray)) + Mixed(depth - 1, var);
    }

    std::string Shaped(int depth, std::string_view var) {
        static constexpr std::string_view functions[] = {
            "SIN", "COS",  "TAN",  "ATAN", "SQRT", "SQR",  "ABS",  "LN",  "LOG",
            "EXP", "SINH", "TANH", "SIGN", "TRNC", "FLOR", "SINC", "COT", "ASIN"};
        static constexpr std::string_view operators[] = {"+", "-", "*",  "/",  "*",
                                                         "-", "^", "*-", "/-", "^-"};
        if (depth <= 0 || Chance() < 0.3) {
            const double leaf = Chance();
            if (leaf < 0.45) return std::string(var);
            if (leaf < 0.55) return "0";
            if (leaf < 0.65) return Constant();
            if (leaf < 0.75) return std::to_string(Between(1, 9)) + std::string(var);  // "2X"
            if (leaf < 0.8) return std::string(var) + std::to_string(Between(1, 9));   // "X2"
            return Between(0, 3) == 0 ? Number() : Decimal(Between(0, 12), Between(1, 4));
        }
        const double kind = Chance();
        const std::string a = Shaped(depth - 1, var);
        if (kind < 0.4) return a + std::string(Pick(operators)) + Shaped(depth - 1, var);
        if (kind < 0.55) return "(" + a + ")";
        if (kind < 0.62) return "-" + a;
        if (kind < 0.68) return "(" + a + ")^" + Shaped(0, var);
        if (kind < 0.72)
            return std::to_string(Between(1, 9)) + std::string(Pick(functions)) + "(" + a + ")";
        if (kind < 0.75)
            return std::string(Pick(functions)) + "(" + a + ")" + std::to_string(Between(1, 9));
        return std::string(Pick(functions)) + "(" + a + ")";
    }

    // A sample point: zeros of both signs, small and large values, values near the
    // edges of the number forms, and ordinary ones of both signs.
    double Sample() {
        static constexpr double special[] = {
            0.0,   -0.0, 0.5,   -0.5, 1,      -1,         2.5,   -3,   1e-5, -1e-5, 1e-13,  -7e-13,
            5e-13, 1e20, -1e20, 1e40, 1e-300, 123456.789, -2e-7, 7.25, 1e15, -1e16, 6.6e35, 1e36};
        const double kind = Chance();
        if (kind < 0.4) return special[std::size_t(Between(0, int(std::size(special)) - 1))];
        if (kind < 0.8) return std::uniform_real_distribution<double>(-10, 10)(random_);
        return std::ldexp(Chance() - 0.5, Between(-60, 60));
    }

  private:
    // A whole part and n random decimals. (Built by appending: GCC 12 warns falsely about
    // a chain of string additions.)
    std::string Decimal(int whole, int n) {
        std::string s = std::to_string(whole);
        s += '.';
        s += Digits(n);
        return s;
    }
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char('0' + Between(0, 9));
        return s;
    }
    std::string Constant() {
        static constexpr std::string_view constants[] = {
            "PI",    "_MP",   "_ME",   "_MN",   "_EC", "_PI", "_AUR", "_AMU", "_EUL", "_AVGD",
            "_CLMB", "_FRDY", "_PLNC", "_RYDB", "_E",  "_C",  "_G",   "_R",   "_M"};
        return std::string(Pick(constants));
    }

    std::mt19937_64 random_;
};

// Everything an evaluation can change, with the numbers as their bits.
struct EngineState {
    unsigned char value[10];
    unsigned char answer[10];
    bool flag;
    std::string text;
    bool armed;
    std::uint16_t series_count;
    std::vector<std::string> series;  // each value's bits, as text
    std::vector<std::string> boxes;

    friend bool operator==(const EngineState&, const EngineState&) = default;
};

std::string Bits(long double v) {
    unsigned char b[10];
    std::memcpy(b, &v, 10);
    return std::string(reinterpret_cast<const char*>(b), 10);
}

// An engine in a state that the statistics and ANS can read, whose boxes are recorded.
struct SampledEngine : Engine {
    std::vector<std::string> boxes;
    SampledEngine() {
        AnswerStore = 9;
        SeriesStore = {0, 4, -1, 2.5};
        SeriesCount = 3;
        ShowBox = [this](BoxKind, const std::string& text) { boxes.push_back(text); };
    }
    EngineState State(long double value) const {
        EngineState s;
        std::memcpy(s.value, &value, 10);
        std::memcpy(s.answer, &AnswerStore, 10);
        s.flag = ErrorFlag;
        s.text = MessageText(ErrorText);
        s.armed = SyntaxErrorArmed;
        s.series_count = SeriesCount;
        for (long double v : SeriesStore) s.series.push_back(Bits(v));
        s.boxes = boxes;
        return s;
    }
};

std::string Describe(const EngineState& s) {
    long double value, answer;
    std::memcpy(&value, s.value, 10);
    std::memcpy(&answer, s.answer, 10);
    return "value " + ResultText(value) + " (" + NumberToText(value) + ", sign " +
           std::to_string(std::signbit(value)) + "), answer " + ResultText(answer) + ", flag " +
           std::to_string(s.flag) + " \"" + s.text + "\", armed " + std::to_string(s.armed) +
           ", series " + std::to_string(s.series_count) + ", boxes " +
           std::to_string(s.boxes.size());
}

struct Tally {
    int formulas = 0;
    int programs = 0;
    int samples = 0;
    int mismatches = 0;
};

// Samples one formula at a few points through both roads, one engine each, and compares
// the engines after every sample. The graph clears the error flag before each sample;
// so does this, so that every sample's own error shows.
void Compare(FormulaMaker& maker, const std::string& formula, const std::string& variable,
             Tally& tally) {
    const SampledFormula prepared(formula, variable);
    ++tally.formulas;
    tally.programs += prepared.HasProgram();
    SampledEngine by_program, by_text;
    for (int i = 0; i < 4; ++i) {
        const double x = maker.Sample();
        by_program.ErrorFlag = by_text.ErrorFlag = false;
        const long double got = by_program.EvaluateAt(prepared, x);
        const long double want =
            by_text.EvaluateExpression(SubstituteVariable(formula, variable, ResultText(x)));
        ++tally.samples;
        const EngineState a = by_program.State(got), b = by_text.State(want);
        if (a == b) continue;
        if (++tally.mismatches <= 10)
            ADD_FAILURE() << formula << " in " << variable << " at " << ResultText(x) << " ("
                          << (prepared.HasProgram() ? "program" : "text")
                          << ")\n  prepared: " << Describe(a) << "\n  text:     " << Describe(b);
        return;
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(ZENTU_SANITIZED)
constexpr int kFormulas = 10000;  // the unoptimised sanitizer build: the same mix, fewer
#else
constexpr int kFormulas = 100000;
#endif

TEST(Sampling, PreparedFormulasEvaluateAsTheirSubstitutedTexts) {
    FormulaMaker maker(20261213);
    Tally tally;
    static constexpr std::string_view variables[] = {"X", "T", "X", "T", "t", "2", "E", "("};
    for (int n = 0; n < kFormulas; ++n) {
        std::string variable(maker.Pick(variables));
        const bool shaped = n % 2 == 1;
        std::string formula = shaped ? maker.Shaped(maker.Between(1, 4), variable)
                                     : maker.Mixed(maker.Between(1, 5), variable);
        if (maker.Chance() < 0.2) {  // small letters, the variable's included
            for (char& c : formula) c = char(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : variable) c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        if (maker.Chance() < 0.1) {  // blanks around the signs
            std::string spaced;
            for (char c : formula) {
                const bool sign = c == '+' || c == '-';
                if (sign) spaced += ' ';
                spaced += c;
                if (sign) spaced += ' ';
            }
            formula = spaced;
        }
        Compare(maker, formula, variable, tally);
    }
    EXPECT_EQ(tally.mismatches, 0) << "of " << tally.samples << " samples";
    // The comparison means something only when many formulas do take the program.
    EXPECT_GT(tally.programs, tally.formulas / 4) << tally.programs << " of " << tally.formulas;
}

}  // namespace
}  // namespace zentu
