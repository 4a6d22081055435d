// The defeaturing's preview: the faces its filters take off, painted while it is shown.
#include "defeaturing/extensions/QAREPrtDefeaturingPreviewVisu.h"

#include "framework/registration/LoadSwitches.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtDefeaturingPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Defeaturing")

namespace {
constexpr int kRed = 255;
constexpr int kGreen = 0;
constexpr int kBlue = 255;
}  // namespace

// A preview destroyed while still shown never passes through InternalHide, so the temporary
// colours are taken off here too.
QAREPrtDefeaturingPreviewVisu::~QAREPrtDefeaturingPreviewVisu() { Uncolor(); }

// The faces of the preview are those of the built feature's result body.
HRESULT QAREPrtDefeaturingPreviewVisu::InternalBuildPreview(QARError*& error) {
  const HRESULT built = QARExtPrtPreviewVisu::InternalBuildPreview(error);
  // An error object stops the build even when the code returned is a success. The faces collected
  // before are then left as they were.
  if (FAILED(built) || error) return built;
  // Emptied before the body is looked for, so a feature without a result body ends with no faces
  // rather than those of an earlier build.
  faces_.RemoveAll();
  const QARIShapeInOutAccess_var access(GetPreviewObject().get());
  if (const QARBody_var body = access ? access->GetResultBody() : QARBody_var()) body->GetCells(2, faces_);
  return S_OK;
}

HRESULT QAREPrtDefeaturingPreviewVisu::InternalResetPreview() {
  faces_.RemoveAll();
  return S_OK;
}

HRESULT QAREPrtDefeaturingPreviewVisu::InternalShow(QARFrmEditor* editor, QARPathElement* path) {
  if (PrtDefeaturingPreviewInColor && faces_.Size() > 0) {
    const QARIShapeInOutAccess_var access(GetImpl());
    const QARISpecObject_var input = access ? access->GetInputShape() : QARISpecObject_var();
    // Leaves before anything is painted and before the base shows the preview.
    if (!input) return E_FAIL;
    const QARBody_var body = access->GetInputBody();
    QARVisPropertiesValues magenta;
    magenta.SetColor(kRed, kGreen, kBlue, 0);
    for (int i = 1; i <= faces_.Size(); ++i) {
      // The cell is decoded against the input shape and its body, which gives an object that can
      // carry temporary properties.
      const QARIBRepAccess_var decoded = QARBRepDecode(input.get(), faces_[i], body.get());
      const QARIMmiTemporaryVisProperties_var properties(decoded.get());
      // A face that cannot take temporary properties is passed over and does not enter colored_,
      // so Uncolor has nothing to undo for it.
      if (!properties) continue;
      colored_.Append(QARBaseUnknown_var(decoded.get()));
      properties->SetTemporaryVisProperties(magenta);
    }
  }
  return QARExtPrtPreviewVisu::InternalShow(editor, path);
}

HRESULT QAREPrtDefeaturingPreviewVisu::InternalHide() {
  Uncolor();
  return QARExtPrtPreviewVisu::InternalHide();
}

// Resets exactly the elements InternalShow recorded, then empties the list, so a second call, as
// from the destructor after a hide, does nothing.
void QAREPrtDefeaturingPreviewVisu::Uncolor() {
  for (int i = 1; i <= colored_.Size(); ++i)
    if (const QARIMmiTemporaryVisProperties_var properties{colored_[i].get()})
      properties->ResetTemporaryVisProperties();
  colored_.RemoveAll();
}

bool QAREPrtDefeaturingPreviewVisu::AddPreviewObjectInHSO() { return PrtDefeaturingPreviewHighlighted != 0; }
