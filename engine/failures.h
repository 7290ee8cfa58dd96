// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways an evaluation is abandoned, thrown inside the engine and never out of it.
#pragma once

namespace zentu {

// Every failure of an evaluation (division by zero, overflow, an invalid operation, broken
// structure); caught by the innermost running EvaluateExpression, which shows
// "Yazım Hatası..." and keeps the previous answer.
struct EvalFailure {};

// The user cancelled a long computation; only the outermost EvaluateExpression catches it,
// and puts the answer store and the series back as they were before the line.
struct EvalCancelled {};

}  // namespace zentu
