// Functional services for the fillet commands' tests in the functional context: every picked
// element resolves into the support "Support.1", and the supports the product context is given
// are recorded.
#pragma once

#include <vector>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "qar/editor.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/part.h"
#include "qar/kstselectors.h"
#include "qar/path.h"
#include "qar/services.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/FunctionalElementStub.h"
#include "testkit/ProductContextStub.h"
#include "testkit/QARTestParts.h"

// Stands in for the functional services with two stub classes that share one script: their answers
// are read from it and what they are given is written to it.
// EnterAFunctionalBodyResolvingToASupport resets the script, makes the body active and installs
// the stubs, so it comes before the command under test and needs an open editor. A test then reads
// the script's lists, or asks ShownSupportOf what the panel displays.
struct FunctionalSupportScript {
  QARSpecObject* support = nullptr;
  std::vector<QARBaseUnknown*> given;
  // When set, the element the services show for any functional fillet's support.
  QARSpecObject* shownForSupport = nullptr;
  // The features the services were given to update, in order.
  std::vector<QARBaseUnknown*> updated;
};
// The static lives as long as the test program, so its contents carry over from one test to the
// next until EnterAFunctionalBodyResolvingToASupport clears them.
inline FunctionalSupportScript& SupportScript() {
  static FunctionalSupportScript script;
  return script;
}

class SupportDesignServices : public FunctionalElementStub<QARIPrtFunctionalFilletServices> {
 public:
  HRESULT GetIntegerValue(QARBaseUnknown*, const char*, int&) override { return E_FAIL; }
  HRESULT TakeBackElement(QARBaseUnknown*) override { return S_OK; }
  HRESULT UpdateFunctionalFeature(QARBaseUnknown* feature) override {
    SupportScript().updated.push_back(feature);
    return S_OK;
  }
  HRESULT ComputeIntermediateElement(QARBaseUnknown*, QARBaseUnknown*, QARBaseUnknown** intermediate) override {
    *intermediate = nullptr;
    // Success with a null element: the return code alone does not tell a caller that an
    // intermediate exists.
    return S_OK;
  }
  HRESULT CompleteSupport(QARBaseUnknown*, QARBaseUnknown*, QARISpecObject_var&, QARBaseUnknown*) override {
    return S_OK;
  }
  HRESULT CheckModifiedElement(QARBaseUnknown*, QARBaseUnknown*) override { return S_OK; }
  HRESULT CheckEdge(QARBaseUnknown*) override { return S_OK; }
  HRESULT CheckFilletInputs(QARBaseUnknown*, QARBaseUnknown*, QARBaseUnknown*) override { return S_OK; }
  HRESULT CheckFeatureElement(QARBaseUnknown*, QARBaseUnknown*) override { return S_OK; }
  HRESULT CheckSupportElement(QARBaseUnknown*, QARBaseUnknown*) override { return S_OK; }
  HRESULT GetDressupElement(QARBaseUnknown*, QARBaseUnknown*, QARBaseUnknown** given) override {
    *given = nullptr;
    return E_FAIL;
  }
  HRESULT TranslateSupportElement(QARBaseUnknown* support, QARISpecObject_var& shown) override {
    // Without a scripted element the call goes to the interface's own version.
    if (!SupportScript().shownForSupport) return QARIPrtFunctionalServices::TranslateSupportElement(support, shown);
    // A null support gives a null shown element and so E_FAIL, even when the script names one.
    shown = QARISpecObject_var(support ? SupportScript().shownForSupport : nullptr);
    return shown ? S_OK : E_FAIL;
  }
};

class SupportProductServices : public ProductContextStubOf<QARIPrtFunctionalFilletRVQServices> {
 public:
  HRESULT IsProductElement(QARBaseUnknown*) override { return E_FAIL; }
  HRESULT ComputeSupport(QARBaseUnknown*, QARBaseUnknown*, QARISpecObject_var& support) override {
    support = QARISpecObject_var(SupportScript().support);
    return S_OK;
  }
  HRESULT SetSupport(QARBaseUnknown*, QARBaseUnknown* support) override {
    // Repeats and nulls are kept too, so the list grows by one per call: setting A, null, A leaves
    // three entries.
    SupportScript().given.push_back(support);
    return S_OK;
  }
  HRESULT ResolveElement(QARBaseUnknown*, QARBaseUnknown* element, QARListValQARBaseUnknown_var& result,
                         int& ambiguous) override {
    // The picked element comes back as itself, added behind whatever result already holds; the
    // support is supplied by ComputeSupport.
    result.Append(QARBaseUnknown_var(element));
    ambiguous = 0;
    return S_OK;
  }
};

// Makes a functional body of part the editor's active object, with the services above.
inline void EnterAFunctionalBodyResolvingToASupport(QARSpecObject* part) {
  // Comes first, since it would also wipe the support assigned next; it drops the lists an earlier
  // test left.
  SupportScript() = {};
  SupportScript().support = QARAddTestFeature(part, "VelmorTestFeature", "Support.1");
  QARSpecObject* body = QARAddTestFeature(part, "FunctionalBody", "FunctionalBody.1");
  QARIPrtPart_var(part)->SetInWorkObject(QARISpecObject_var(body));
  QARPathElement path(part);
  path.AddChildElement(body);
  QARFrmEditor::GetCurrentEditor()->SetActiveObjectPath(path);
  // Each call of the factory makes a new stub, which loses no records because they live in the
  // script.
  QARInstallService("QARIPrtFunctionalServices", []() -> QARBaseUnknown* { return new SupportDesignServices; });
  QARInstallService("QARIPrtFunctionalRVQServices", []() -> QARBaseUnknown* { return new SupportProductServices; });
}

// The element the support field of the definition's panel shows: the classic panel's, or the
// widget panel's with widget.
inline QARBaseUnknown* ShownSupportOf(QARPrtModifyBaseFilletCommand* definition, bool widget) {
  if (!widget) {
    auto* field = dynamic_cast<QARZVNUISelector*>(definition->GiveMyPanel()->FindDialog("ReferenceElementFrame"));
    return field ? field->GetShownElement() : nullptr;
  }
  // Needs a definition started with the widget panel; past that, a widget or selector of another
  // class gives null.
  auto* panel = dynamic_cast<QARVidCtl*>(definition->GiveMyVidPanel()->GetApplicativeWidget());
  auto* field = panel ? dynamic_cast<QARKstVidSelector*>(panel->RetrieveSypNamedObject("SupportSelector")) : nullptr;
  return field ? field->GetFeatureInSelector() : nullptr;
}
