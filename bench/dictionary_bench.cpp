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

namespace {

// A registration costs the same whichever library holds its function: compared here between a
// function of this program (a handful of dynamic symbols) and one of the library (thousands).
// The name is registered again and again; its function is never called, only its address counts.
void RegistrationOf(benchmark::State& state, QARCreationFunction creator) {
  for (auto _ : state) QARClassDictionary::Get().AddNamedCreation("BenchRegistration", creator);
  QARClassDictionary::Get().RemoveNamedCreation("BenchRegistration");
}

void BM_RegistrationFromThisProgram(benchmark::State& state) { RegistrationOf(state, createPlain); }

void BM_RegistrationFromTheLibrary(benchmark::State& state) {
  const auto extensions = QARClassDictionary::Get().Extensions("VelmorUI");
  if (extensions.empty()) return state.SkipWithError("the library registered no extension");
  RegistrationOf(state, reinterpret_cast<QARCreationFunction>(extensions.front().creator));
}
BENCHMARK(BM_RegistrationFromThisProgram);
BENCHMARK(BM_RegistrationFromTheLibrary);

}  // namespace
