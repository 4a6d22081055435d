// The user's gestures: selections, picks and what the blocking windows said.
#include "testkit/QARUserGestures.h"

#include <algorithm>

#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/kstselectors.h"
#include "qar/objectmodeler.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

namespace {

// Takes over the caller's reference to the path and releases it once the pick has been offered, so
// the caller must not use the path afterwards. A null path returns null, the same as a pick for
// which OfferPick gives no agent.
QARDialogAgent* Offered(QARPathElement* path) {
  if (!path) return nullptr;
  QARDialogAgent* taker = QARCommandSelector::Get().OfferPick(path);
  path->Release();
  return taker;
}

// Consumes the caller's reference like Offered, but does not test for null: the path and the
// current editor must both exist.
void Select(QARPathElement* path) {
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path);
  path->Release();
}

// The multi-selection field of that name on the shown panel of the generation said.
QARCommand* ShownMultiSelection(const QARPanelControl& field, bool widget) {
  // Both branches return the common command type, so callers find the generation again with a
  // dynamic_cast.
  if (widget) return QARWidgetControl<QARKstVidMultiSelector>(field.widget);
  return QARClassicControl<QARZVNUISelectorMulti>(field.classic);
}

// A classic multi-selection field with its list panel open and the line of position selected;
// null when the field is none or refuses a step.
QARZVNUISelectorMulti* ClassicLineSelected(QARCommand* field, int position) {
  auto* multi = dynamic_cast<QARZVNUISelectorMulti*>(field);
  // PushBag runs only when the list panel is not yet open. A null field fails the cast and ends
  // here too.
  if (!multi || !(multi->IsListPanelOpen() || multi->PushBag())) return nullptr;
  QARDlgSelectorList* list = multi->GetZVNSelectorList();
  return list && list->SelectLine(position - 1) ? multi : nullptr;
}

}  // namespace

void QARPreselect(QARSpecObject* object) { Select(QARPickPathOfFeature(object)); }

// The cell's path serves only to reach its leaf, which is featurized before that path is released.
// What gets selected is the feature's own path with the resulting face appended, and the same face
// is returned to the caller.
QARISpecObject_var QARPreselectCell(QARSpecObject* feature, const char* cellLabel) {
  QARPathElement* cell = QARPickPathOfCell(feature, cellLabel);
  QARISpecObject_var face = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
  cell->Release();
  QARPathElement* path = QARPickPathOfFeature(feature);
  path->AddChildElement(face.get());
  Select(path);
  return face;
}

void QARPreselectInView(QARSpecObject* feature, const char* cellLabel) {
  // Selects the cell's path as it is, without featurizing the leaf. When no path is found, the
  // selection stays as it was.
  if (QARPathElement* cell = QARPickPathOfCell(feature, cellLabel)) Select(cell);
}

bool QARChooseMenuItem(QARCommand* field, const char* item) {
  // A classic selection field's remove item is the field's own: the field sends its notification.
  if (auto* selector = dynamic_cast<QARZVNUISelector*>(field); selector && item == std::string("QARZVNRemoveMenu"))
    return selector->ChooseRemoveItem();
  // Any other item is created by its class name. If that yields no item, or the item hands out no
  // notification, the result is false and nothing is sent.
  QARIZVNCtxItem_var chosen(QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(item)).get());
  QARNotification* notification = nullptr;
  if (chosen) chosen->GetNotification(notification);
  if (!notification) return false;
  // Lives until the function returns, so it spans both the sending and the release of the item.
  QARUserEvent menu;
  notification->AddRef();  // the item keeps owning it
  field->SendNotification(field, notification);
  chosen = nullptr;  // the menu closes
  return true;
}

bool QARRemoveListed(QARCommand* field, int position) {
  // The widget takes the position unchanged, in a list of one, whereas a classic field needs its
  // line selected first. A null field fails both casts and gives false.
  if (auto* widget = dynamic_cast<QARKstVidMultiSelector*>(field)) {
    QARRawCollint positions;
    positions.Append(position);
    return widget->ClickRemoveButton(positions);
  }
  QARZVNUISelectorMulti* classic = ClassicLineSelected(field, position);
  return classic && classic->RemoveSelected();
}

bool QARReplaceListed(QARCommand* field, int position) {
  if (auto* widget = dynamic_cast<QARKstVidMultiSelector*>(field)) return widget->ClickReplaceButton(position);
  QARZVNUISelectorMulti* classic = ClassicLineSelected(field, position);
  return classic && classic->ReplaceSelected();
}

bool QARRemoveListed(const QARPanelControl& field, bool widget, int position) {
  return QARRemoveListed(ShownMultiSelection(field, widget), position);
}

bool QARReplaceListed(const QARPanelControl& field, bool widget, int position) {
  return QARReplaceListed(ShownMultiSelection(field, widget), position);
}

// Offers the path of the whole feature, where QARPickInView offers the path of one of its cells.
QARDialogAgent* QARPickInTree(QARSpecObject* object) { return Offered(QARPickPathOfFeature(object)); }

QARIMmiPartInfrastructurePreferencesAtt_var QARUserSelectionFilter() {
  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  if (QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                              QARIMmiPartInfrastructurePreferencesAtt::ClassId(),
                              reinterpret_cast<void**>(&raw)) != S_OK)
    return QARIMmiPartInfrastructurePreferencesAtt_var();
  // Adopt takes over the reference received through raw. On failure the caller gets an empty
  // handle instead.
  return QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
}

QARDialogAgent* QARPickInView(QARSpecObject* feature, const char* cellLabel) {
  return Offered(QARPickPathOfCell(feature, cellLabel));
}

// The set holds plain pointers without a reference, so they are usable only while the displayed
// bags keep those representations alive. Without an editor or an ISO the set is empty.
std::set<QARRep*> QAREdgesDrawn(int red, int green, int blue) {
  std::set<QARRep*> drawn;
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARISO* iso = editor ? editor->GetISO() : nullptr;
  // Elements are numbered from 1 to GetSize inclusive.
  for (int i = 1; iso && i <= iso->GetSize(); ++i) {
    auto* model = dynamic_cast<QARModelForRep3D*>(iso->GetElement(i));
    auto* bag = model ? dynamic_cast<QAR3DBagRep*>(model->GetRep()) : nullptr;
    // Only direct children of a bag are examined; an element without a bag supplies an empty
    // vector and is skipped.
    for (const auto& rep : bag ? bag->GetChildren() : std::vector<QARHandle<QARRep>>()) {
      int r = 0, g = 0, b = 0, alpha = 0;
      rep->GetColorRGBA(r, g, b, alpha);
      // Alpha is read but not compared: 255, 0, 0 matches at every transparency.
      if (r == red && g == green && b == blue) drawn.insert(rep.get());
    }
  }
  return drawn;
}

// Messages keep the order of the records, repeats included, and the records themselves are left in
// place.
std::vector<std::string> QARShownMessages() {
  std::vector<std::string> messages;
  for (const QARDlgModalRecord& record : QARDlgModalRecords()) messages.push_back(record.message.str());
  return messages;
}

std::string QARErrorText(const char* key) { return QARMsgCatalog::BuildMessage("QARPrtErrorMsg", key).str(); }

// Lists direct children only, in the order GetChildren gives them; the tool must not be null.
std::vector<std::string> QARChildNames(QARSpecObject* tool) {
  std::vector<std::string> names;
  for (const auto& child : tool->GetChildren()) names.push_back(child->GetName().str());
  return names;
}
