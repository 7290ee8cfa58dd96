// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of a sampled formula (INT, DIF, the graph's samples), worked out once so
// that a sample costs its operations and no text.
//
// A sample is defined by the text pipeline: the sample's result text put in place of the
// variable, the whole text evaluated by the passes (engine.h). FormulaProgram computes the
// same value from the formula's structure, as the passes would meet it:
//   - every number a pass writes into the text and a later one reads is the value that
//     reading NumberToText back gives (NumberTextValue), the sample's own text the value of
//     its result text (ResultTextValue): the digits are worked out, the text is not;
//   - a sign belongs to the number after it where the passes would give it to that number
//     (TakeLastNumber, FoldSigns), which decides the sign of a zero;
//   - sums keep full precision, as SumPass does; a group keeps it where ProductPass does
//     (a right operand, a base, an exponent) and is written back where it is written;
//   - the pieces that hold no occurrence of the variable (calls of constant arguments,
//     constant groups and powers) are computed once, here.
// Only formulas built of numbers, the variable, PI and the named constants, the
// single-argument functions, "+", "-", "*", "/", "^" and parentheses are taken, and only
// in shapes whose evaluation by the passes the rules above describe completely (no
// factorial, no "a^b^c", no sign run, no group joined onto a value, no syntax error, no
// ANS, list, series, INT or DIF call). Any other formula has no program, and its samples
// go through the passes themselves.
//
// Where the value of one sample leaves the program's rules (a base of "^" whose sign the
// passes may or may not give it), Run says so and the caller evaluates the text. Where
// the passes fail, Run fails too, with EvalFailure: every operation of the program is one
// the passes carry out on the same values, so a failure of one is a failure of the other,
// and neither has done anything else before it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zentu {

class FormulaProgram {
  public:
    // The program of a formula cut at its variable: the normalised pieces of a
    // SampledFormula, a value in every gap between two of them. Nothing when the formula
    // is not one that a program covers.
    static std::unique_ptr<const FormulaProgram> Compile(const std::vector<std::string>& pieces);

    ~FormulaProgram();
    FormulaProgram(const FormulaProgram&) = delete;
    FormulaProgram& operator=(const FormulaProgram&) = delete;

    // How much deeper than the evaluation's own frame the passes may nest for this formula
    // (Engine::kMaxDepth bounds the sum): a program runs only where they could not fail
    // for depth.
    int NestingBound() const { return nesting_bound_; }

    // The formula's value at x, as the passes give it for the text with the result text
    // of x in every gap. Returns false, leaving `value` alone, when the text has to decide;
    // throws EvalFailure when the passes fail.
    bool Run(double x, long double& value) const;

    // The parsed formula (formula_program.cpp).
    struct Parts;

  private:
    FormulaProgram();

    std::unique_ptr<Parts> parts_;
    int nesting_bound_ = 0;
};

}  // namespace zentu
