// Parameter frames: an editor bound to a knowledge parameter that the user's typing valuates in
// place, and the functions through which panels bind, rebind, read and focus it.
#include <algorithm>

#include "qar/kst.h"
#include "qar/paramframe.h"
#include "qar/vidcheck.h"

// Connects an editor control to a parameter, so that what the user types valuates it directly. The
// free functions take a general control and reach the frame through ParameterFrameOf; without a
// frame they do nothing, or answer null or 0.0. Typed input needs both the user's permission and a
// bound parameter, and fails with E_FAIL otherwise.
QAR_IMPLEMENT_CLASS(QARKstVidParameterFrame, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The frame as a parameter frame; a control of another class is a failed check.
QARKstVidParameterFrame* ParameterFrameOf(QARVidCtl* frame) {
  // No control at all is accepted quietly; the check below is for a control of the wrong class.
  if (!frame) return nullptr;
  auto* parameterFrame = dynamic_cast<QARKstVidParameterFrame*>(frame);
  QAR_VID_CHECK(parameterFrame, "frame is not a QARKstVidParameterFrame");
  return parameterFrame;
}

}  // namespace

QARKstVidParameterFrame::~QARKstVidParameterFrame() = default;

void QARKstVidParameterFrame::Bind(QARIQvoParm* parameter, const QARString& editorName, unsigned style) {
  parameter_ = parameter;
  editorName_ = editorName;
  style_ = style;
}

QARUnicodeString QARKstVidParameterFrame::GetText() const {
  return parameter_ ? parameter_->Show() : QARUnicodeString();
}

HRESULT QARKstVidParameterFrame::TypeValue(double value) {
  if (!IsUserActionAllowed() || !parameter_) return E_FAIL;
  // The last argument is true unless the style carries QARQvoNoJournaling, so a style of 0 asks
  // for journaling.
  return QARQvoParamFrame::ValuateTyped(parameter_.get(), value, (style_ & QARQvo::QARQvoNoJournaling) == 0);
}

HRESULT QARKstVidParameterFrame::TypeText(const QARUnicodeString& text) {
  if (!IsUserActionAllowed() || !parameter_) return E_FAIL;
  const std::vector<std::string> offered = GetOfferedTexts();
  // With no offered texts there is no limit here and the text goes on to the parameter; otherwise
  // it must match an offered one exactly.
  if (!offered.empty() && std::find(offered.begin(), offered.end(), text.str()) == offered.end()) return E_FAIL;
  return Journaled(parameter_->ValuateText(text));
}

std::vector<std::string> QARKstVidParameterFrame::GetOfferedTexts() const {
  return parameter_ ? parameter_->GetAllowedTexts() : std::vector<std::string>();
}

HRESULT QARKstVidParameterFrame::Journaled(HRESULT valuated) {
  // An edit the parameter took is journaled as the classic editors journal theirs.
  if (SUCCEEDED(valuated)) QARQvoParamFrame::SaveInMacro(parameter_.get());
  return valuated;
}

void InitializeVidFrameParameter(QARVidWidget*, QARIQvoParm* parameter, QARVidCtl* frame, const QARString& editorName,
                                 unsigned style) {
  if (QARKstVidParameterFrame* editor = ParameterFrameOf(frame)) editor->Bind(parameter, editorName, style);
}

void InitializeVidFrameParameter(QARVidWidget* owner, QARIQvoParm* parameter, QARVidCtl** frame,
                                 const QARString& editorName, unsigned style) {
  if (!QAR_VID_CHECK(frame, "frame") || !*frame) return;
  // A control that is already a parameter frame is just bound again. Another control gets a new
  // frame as its filling, and the caller's pointer moves to that frame, so a second call with the
  // same pointer does not nest another one.
  if (!dynamic_cast<QARKstVidParameterFrame*>(*frame)) {
    auto* editor = new QARKstVidParameterFrame(*frame, editorName);
    (*frame)->AdoptFilling(editor);
    *frame = editor;
  }
  InitializeVidFrameParameter(owner, parameter, *frame, editorName, style);
}

QARIQvoParm* GetQvoParameterInVidFrameParameter(QARVidCtl* frame) {
  QARKstVidParameterFrame* editor = ParameterFrameOf(frame);
  return editor ? editor->GetParameter() : nullptr;
}

void ReplaceParameterInVidFrameParameter(QARIQvoParm* parameter, QARVidCtl* frame, int) {
  if (QARKstVidParameterFrame* editor = ParameterFrameOf(frame)) editor->SetParameter(parameter);
}

double GetNumericalValueInVidFrameParameter(QARVidCtl* frame) {
  QARIQvoParm* parameter = GetQvoParameterInVidFrameParameter(frame);
  // 0.0 also stands for a missing frame or parameter; a caller that must tell it from a real zero
  // can ask GetQvoParameterInVidFrameParameter first.
  return parameter ? parameter->GetRealValue() : 0.0;
}

void SetFocusInVidFrameParameter(QARVidCtl* frame, int focus) {
  if (QARKstVidParameterFrame* editor = ParameterFrameOf(frame)) editor->SetFocus(focus);
}
