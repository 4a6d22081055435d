// Class dictionary: extension look-up and creation by name must cost the same whatever the number
// of entries. Each benchmark grows the dictionary to its argument before timing one look-up.
#include <benchmark/benchmark.h>

#include <string>

#include "qar/objectmodeler.h"

namespace bench {

class QARIBenchEdit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIBenchEdit)
};
QAR_IMPLEMENT_INTERFACE(QARIBenchEdit, QARBaseUnknown)

}  // namespace bench

namespace {
using bench::QARIBenchEdit;

QARBaseUnknown* makeNothing(QARBaseUnknown*) { return nullptr; }
QARBaseUnknown* createPlain(void*) { return new QARBaseUnknown; }

size_t entriesMade = 0;

// Adds extension entries (one late type each) and named creations until there are n of each.
void growDictionaryTo(size_t n) {
  auto& dictionary = QARClassDictionary::Get();
  for (; entriesMade < n; ++entriesMade) {
    const std::string lateType = "BenchLateType" + std::to_string(entriesMade);
    QARDeclareLateType(lateType.c_str());
    const std::string extension = "BenchExtension" + std::to_string(entriesMade);
    QARMetaClass* meta =
        fct_RetrieveMetaObject(extension.c_str(), TypeOfClass_CodeExtension, nullptr, lateType.c_str(), "Bench", 0);
    dictionary.AddExtension(meta, QARIBenchEdit::MetaObject(), makeNothing);
    dictionary.AddNamedCreation(("BenchClass" + std::to_string(entriesMade)).c_str(), createPlain);
  }
}

void BM_ExtensionLookup(benchmark::State& state) {
  growDictionaryTo(static_cast<size_t>(state.range(0)));
  const QARMetaClass* lateType = fct_FindMetaObject("BenchLateType0");
  const IID& iid = QARIBenchEdit::ClassId();
  for (auto _ : state) benchmark::DoNotOptimize(QARClassDictionary::Get().FindExtension(lateType, iid));
}
BENCHMARK(BM_ExtensionLookup)->Arg(10)->Arg(1000)->Arg(10000);

void BM_CreationByName(benchmark::State& state) {
  growDictionaryTo(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    QARBaseUnknown* made = QARClassDictionary::Get().CreateByName("BenchClass0");
    made->Release();
  }
}
BENCHMARK(BM_CreationByName)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace
