#include "Engine/Qt/Host.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The main() of a benchmark that needs a host but no window: virtual time, a throwaway data folder, and the templates
// of the benchmark's own folder, which its target names in BENCH_TEMPLATES.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Engine::Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir dataFolder;
    const Engine::Host host(
        {.DataFolder = dataFolder.path(), .ExtraTemplateFolders = {BENCH_TEMPLATES}, .VirtualTime = true});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
