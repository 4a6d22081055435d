// Combos: their lines (text, picture, second text), the selection and the user's choice of a line.
#include "qar/vidcontrols.h"

QAR_IMPLEMENT_CLASS(QARVidCtlBaseCombo, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlSimpleCombo, QARVidCtlBaseCombo, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidCtlBaseCombo::~QARVidCtlBaseCombo() { RemoveAllLines(); }

QARSYPEvent* QARVidCtlBaseCombo::ComboSelect() {
  static QARSYPEvent* event = QARSYPEventFactory::Get().NewEvent(
      "ComboSelect", QARSYPPropagationBubble, QARSYPEventArgs::MetaObject(), QARVidCtlBaseCombo::MetaObject());
  return event;
}

void QARVidCtlBaseCombo::SetLine(const QARUnicodeString& text, QARBaseUnknown* image, int position, int,
                                 const QARUnicodeString& secondText) {
  if (image) image->AddRef();
  Line line{text, image, secondText};
  if (position >= 0 && position < GetLineCount()) {
    if (lines_[position].image) lines_[position].image->Release();
    lines_[position] = line;
  } else {
    lines_.push_back(line);
  }
}

void QARVidCtlBaseCombo::AddItems(const QARListValQARUnicodeString& texts) {
  for (int i = 1; i <= texts.Size(); ++i) SetLine(texts[i]);
}

void QARVidCtlBaseCombo::RemoveAllLines() {
  for (Line& line : lines_)
    if (line.image) line.image->Release();
  lines_.clear();
  selected_ = -1;
}

QARUnicodeString QARVidCtlBaseCombo::GetLineText(int index) const {
  return index >= 0 && index < GetLineCount() ? lines_[index].text : QARUnicodeString();
}

QARBaseUnknown* QARVidCtlBaseCombo::GetLineImage(int index) const {
  return index >= 0 && index < GetLineCount() ? lines_[index].image : nullptr;
}

void QARVidCtlBaseCombo::SetSelectedIndex(int index) { selected_ = index >= 0 && index < GetLineCount() ? index : -1; }

bool QARVidCtlBaseCombo::SelectLine(int index) {
  if (!IsUserActionAllowed() || index < 0 || index >= GetLineCount()) return false;
  selected_ = index;
  DispatchNew(ComboSelect());
  return true;
}
