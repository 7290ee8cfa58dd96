// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for INT: the same trapezoid as INT(SIN(T)*T;T;0;1;1000000), a million
// steps of sin(t)*t on [0, 1], in muparser's bytecode evaluator (doubles, no number text).
// Built into zentu_bench_engine where muparser is installed, so that one run gives both.
#include <benchmark/benchmark.h>
#include <muParser.h>

namespace {

void BM_MuparserIntegralMillionSamples(benchmark::State& state) {
    for (auto _ : state) {
        double t = 0;
        mu::Parser parser;
        parser.DefineVar("t", &t);
        parser.SetExpr("sin(t)*t");
        const unsigned n = 1000000;
        const double a = 0, b = 1, h = (b - a) / n;
        t = a;
        const double fa = parser.Eval();
        t = b;
        const double fb = parser.Eval();
        double sum = (fa + fb) * (h / 2);
        for (unsigned i = 1; i < n; ++i) {
            t = i * h + a;
            sum += parser.Eval() * h;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MuparserIntegralMillionSamples)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
