// The printed form of the largest configuration, every key, loop and phone set: drawn
// whole into a PDF as the print command's "print to file" makes it (goal: within 100 ms),
// and laid out alone (every section measured and placed, nothing drawn).
#include "benchfigures.h"
#include "printconfig.h"
#include "printengine.h"
#include "printfixture.h"
#include "printjob.h"
#include "recordcanvas.h"

#include <QGuiApplication>
#include <QPageLayout>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Resolution = 1200; // what "print to file" gives

const T_ComDevice_Config* Full_Document = nullptr;
int Pdf_Pages = 0;
int Layout_Pages = 0;

QPageLayout A4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
}

void BM_Print_Form_To_Pdf(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray pdf = PrintForm::Form_Pdf(*Full_Document, A4(), Resolution,
                                                   QStringLiteral("bench"), &Pdf_Pages);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = Pdf_Pages;
}

void BM_Print_Form_Layout(benchmark::State& state) {
    T_RecordCanvas::TMetrics metrics;
    metrics.Dpi = Resolution;
    metrics.Page = {9921, 14031};
    metrics.Char_Width = 110;
    metrics.Text_Height = 204;
    for (auto _ : state) {
        T_RecordCanvas canvas(metrics);
        canvas.Set_Keep(false);
        T_PrintPage page;
        page.Print_Setup(0, 0, 0, 0, false, canvas);
        PrintForm::Print_Configuration(page, *Full_Document);
        Layout_Pages = canvas.Pages();
    }
    state.counters["pages"] = Layout_Pages;
}

// One summary line per benchmark: the median of the repetitions with their min and max, the
// page count and the goal.
void Summary(const BenchFigures::TTimesReporter& reporter, const char* name,
             const std::string& what, int pages, double goalMs) {
    const std::string line = what + ", " + std::to_string(pages) + " pages";
    BenchFigures::Print(line.c_str(), reporter.Ms(name), "ms", goalMs);
}

} // namespace

int main(int argc, char** argv) {
    BenchFigures::Default_To_Offscreen();
    QGuiApplication app(argc, argv);
    if (!BenchFigures::Take_Arguments(argc, argv)) return 1;
    const auto doc = PrintFixture::Full_Config(PrintFixture::Largest_Model);
    Full_Document = doc.get();
    for (auto* b : {benchmark::RegisterBenchmark("BM_Print_Form_To_Pdf", BM_Print_Form_To_Pdf),
                    benchmark::RegisterBenchmark("BM_Print_Form_Layout", BM_Print_Form_Layout)})
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
    BenchFigures::TTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Summary(reporter, "BM_Print_Form_To_Pdf", "Whole form of model 18 to a PDF", Pdf_Pages, 100);
    Summary(reporter, "BM_Print_Form_Layout", "Layout alone (measure pass)", Layout_Pages, 20);
    benchmark::Shutdown();
    return reporter.Exit_Code();
}
