// Close surfaces: their making by the part's factory, the check that fails the update of a close
// surface with nothing to close or an object without a face (leaving it as error geometry, with the
// extraction mark), and the facades their command and the journal reach them through.
#include "FactoryInsertion.h"
#include "qar/brep.h"
#include "qar/faultygeometry.h"
#include "qar/features/closesurface.h"
#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"

QAR_IMPLEMENT_INTERFACE(QARIClose, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtClose, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekCloseSurface, QARBaseUnknown)

namespace {

constexpr const char* kSurface = "Surface";
constexpr const char* kMark = "ExtractionMark";

// An object without a face (a wire, say) closes nothing: its edges are the faulty geometry, marked
// for extraction. A deactivated close surface closes nothing, so it builds and nothing of it is in
// error: the geometry its last failure left goes, with the mark.
QARMfErrUpdate* CheckClosing(QARSpecObject& closing) {
  if (closing.GetInteger("Inactive") != 0) {
    QARSetErrorGeometry(closing, {});
    closing.EraseAttribute(kMark);
    return nullptr;
  }
  const QARISpecObject_var surface(closing.GetObject(kSurface));
  const QARBody_var body = QARSurfaceBodyOf(surface);
  const char* diagnostic = nullptr;
  std::vector<const QARBody*> faulty;
  if (!surface) {
    diagnostic = "The close surface has no object to close.";
  } else if (body && body->GetFaces().empty() && !body->GetEdges().empty()) {
    diagnostic = "The object to close has no face: its edges close no solid.";
    faulty.push_back(body.get());
  }
  QARSetErrorGeometry(closing, faulty);
  if (!faulty.empty()) closing.SetAttribute(kMark, 1);
  if (!diagnostic) return nullptr;
  auto* error = new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate");
  error->SetDiagnostic(diagnostic);
  return error;
}

const bool closeCheckDeclared = [] {
  QAREnsureFeatureFamilies();
  QARMfDeclareBuildCheck("CloseSurface", CheckClosing);
  return true;
}();

}  // namespace

QARISpecObject_var QARInsertCloseSurface(QARSpecObject& part, const QARISpecObject_var& surface, bool volume) {
  (void)closeCheckDeclared;
  const QARIPrtPart_var prtPart(&part);
  QARSpecObject* input = prtPart ? QARSpecObject::From(prtPart->GetCurrentFeature().get()) : nullptr;
  QARSpecObject* closing = QARInsertFactoryFeature(part, "CloseSurface");
  if (!closing) return QARISpecObject_var();
  if (volume) {
    closing->SetAttribute("ContextType", 4);
    closing->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
  } else if (input && input->GetObject("Body")) {
    closing->SetAttribute("ResultIN", input);
  }
  if (surface) closing->SetAttribute(kSurface, QARBaseUnknown_var(surface->GetImpl()));
  return QARISpecObject_var(closing);
}

namespace qar_facades {

class QARCloseFacade : public QARSpecFacade<QARIClose> {
  QAR_DECLARE_CLASS(QARCloseFacade)
 public:
  HRESULT SetSurface(const QARISpecObject_var& surface) override {
    if (surface)
      Spec().SetAttribute(kSurface, QARBaseUnknown_var(surface->GetImpl()));
    else
      Spec().EraseAttribute(kSurface);
    return S_OK;
  }
  QARISpecObject_var GetSurface() override { return QARISpecObject_var(Spec().GetObject(kSurface)); }
};
QAR_IMPLEMENT_CLASS(QARCloseFacade, QARIClose, TypeOfClass_CodeExtension, "CloseSurface", "QARHost")
const QARFacadeRegistration<QARCloseFacade, QARIClose> closeRegistration;

class QARPrtCloseFacade : public QARSpecFacade<QARIPrtClose> {
  QAR_DECLARE_CLASS(QARPrtCloseFacade)
 public:
  int GetExtractionMark() override { return Spec().GetInteger(kMark); }
  HRESULT SetExtractionMark(int mark) override {
    if (mark == 0)
      Spec().EraseAttribute(kMark);
    else
      Spec().SetAttribute(kMark, 1);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtCloseFacade, QARIPrtClose, TypeOfClass_CodeExtension, "CloseSurface", "QARHost")
const QARFacadeRegistration<QARPrtCloseFacade, QARIPrtClose> prtCloseRegistration;

class QARAutomationCloseSurface : public QARSpecFacade<OrvekCloseSurface> {
  QAR_DECLARE_CLASS(QARAutomationCloseSurface)
};
QAR_IMPLEMENT_CLASS(QARAutomationCloseSurface, OrvekCloseSurface, TypeOfClass_CodeExtension, "CloseSurface", "QARHost")
const QARFacadeRegistration<QARAutomationCloseSurface, OrvekCloseSurface> closeAutomationRegistration;

}  // namespace qar_facades
