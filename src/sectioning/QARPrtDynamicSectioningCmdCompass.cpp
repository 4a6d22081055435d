// The compass of the dynamic sectioning: showing it and listening to it, its contextual menu (its
// own reverse item, then the validation item or one item per plug-in) and what the items do.
#include "qar/catalogs.h"
#include "qar/dlgmenus.h"
#include "sectioning/QARPrtDynamicSectioningCmd.h"

namespace {
// Catalog that AddItem reads for the titles of the command's own items; a plug-in item takes its
// title from the catalog named after the plug-in's class instead.
constexpr const char* kCatalog = "QARPrtDynamicSectioningCmd";
}  // namespace

// Can be called repeatedly: _Subscribed makes the four event subscriptions happen once, while the
// unlock and the show run each time, which also brings back a compass that RemoveCompass had only
// locked.
void QARPrtDynamicSectioningCmd::ShowSection() {
  if (!_Sectionor) return;
  if (!_Subscribed)
    for (const char* event : {QARManipulator::GetQARManipulate(), QARManipulator::GetQARContext(),
                              QARManipulator::GetQAREndContext(), QARManipulator::GetQAREndManipulate()})
      _CompassCallbacks.push_back(
          AddAnalyseNotificationCB(_Sectionor, event, &QARPrtDynamicSectioningCmd::Manipulate, nullptr));
  _Subscribed = 1;
  _Sectionor->Unlock();
  _Sectionor->Show(0);
}

// Clearing the ids together with the flag lets the next ShowSection subscribe afresh without
// listening twice.
void QARPrtDynamicSectioningCmd::RemoveCompassSubscriptions() {
  for (QARCallbackId id : _CompassCallbacks) RemoveAnalyseNotificationCB(id);
  _CompassCallbacks.clear();
  _Subscribed = 0;
}

// A non-zero keep leaves the compass in view but locked; zero hides it. Both ways end the
// subscriptions, so Manipulate hears nothing more until ShowSection runs again.
HRESULT QARPrtDynamicSectioningCmd::RemoveCompass(int keep) {
  if (_Sectionor) {
    if (keep)
      _Sectionor->Lock();
    else
      _Sectionor->Hide();
  }
  RemoveCompassSubscriptions();
  return E_FAIL;
}

// The section is copied from the source into this command's compass here; ValidatePosition copies
// it in the other direction.
void QARPrtDynamicSectioningCmd::StartAcquisition(QARAuiDynamicSectionor* source) {
  _SourceSectionor = source;
  if (source && _Sectionor) _Sectionor->CopySectionInfos(source);
}

// One handler serves the four subscribed events and tells them apart by the notification's class.
// Only the opening and the closing of the menu lead to work; the plain manipulation events fall
// through.
void QARPrtDynamicSectioningCmd::Manipulate(QARCommand*, QARNotification* notification, void*) {
  if (auto* context = dynamic_cast<QARContext*>(notification)) {
    if (QARDlgContextualMenu* menu = context->GetContextualMenu()) BuildContextualMenu(menu);
    return;
  }
  if (dynamic_cast<QAREndContext*>(notification)) {
    RemoveCBs();
    _SectionorMethod = nullptr;
  }
}

void QARPrtDynamicSectioningCmd::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu) return;
  // Subscriptions left from an earlier menu go first, so that _MenuCallbacks holds those of this
  // menu only.
  RemoveCBs();
  AddItem(menu, ReverseItem, 0);
  if (_ValidationMode) {
    AddItem(menu, ValidationItem, 0);
    return;
  }
  // The items' data: the indexes of the plug-ins, kept while the menu lasts.
  _PluginIndexes.resize(static_cast<size_t>(GetPluginList().Size()));
  for (int index = 1; index <= GetPluginList().Size(); ++index) {
    _PluginIndexes[static_cast<size_t>(index - 1)] = index;
    AddItem(menu, PluginItem, index);
  }
}

void QARPrtDynamicSectioningCmd::AddItem(QARDlgContextualMenu* menu, ItemType kind, int index) {
  QARDlgPushItem* item = nullptr;
  void (QARPrtDynamicSectioningCmd::*callback)(QARCommand*, QARNotification*, void*) = nullptr;
  void* data = nullptr;
  switch (kind) {
    case ReverseItem:
      // The compass may supply both the item and the method behind it; ReverseSection later calls
      // that method through _SectionorMethod.
      if (_Sectionor) _Sectionor->AddItemToCtxMenuAndGetMethodToCall(menu, 0, item, _SectionorMethod);
      if (!item) {
        item = new QARDlgPushItem(menu, "");
        item->SetTitle(QARMsgCatalog::BuildMessage(kCatalog, ""));
      }
      callback = &QARPrtDynamicSectioningCmd::ReverseSection;
      break;
    case ValidationItem:
      item = new QARDlgPushItem(menu, "Validate position");
      item->SetTitle(QARMsgCatalog::BuildMessage(kCatalog, "ValidatePosition", nullptr, 0, "Validate position"));
      callback = &QARPrtDynamicSectioningCmd::ValidatePosition;
      break;
    case PluginItem: {
      const QARUnicodeString& className = GetPluginList()[index];
      const QARUnicodeString name = QARUnicodeString("Plugin ") + className;
      item = new QARDlgPushItem(menu, name.str().c_str());
      item->SetTitle(QARMsgCatalog::BuildMessage(className.str().c_str(), "Title", nullptr, 0, name));
      callback = &QARPrtDynamicSectioningCmd::OnClickPlugin;
      // The address of a vector element is handed out, which is why BuildContextualMenu sizes
      // _PluginIndexes before adding items: growing it in the loop could move the elements.
      // Plug-in 1 uses element 0.
      data = &_PluginIndexes[static_cast<size_t>(index - 1)];
      break;
    }
    default:
      return;
  }
  item->SetFather(this);
  _MenuCallbacks.push_back(
      AddAnalyseNotificationCB(item, QARDlgPushItem::GetMenuIActivateNotification(), callback, data));
}

void QARPrtDynamicSectioningCmd::RemoveCBs() {
  while (!_MenuCallbacks.empty()) {
    RemoveAnalyseNotificationCB(_MenuCallbacks.back());
    _MenuCallbacks.pop_back();
  }
}

void QARPrtDynamicSectioningCmd::ReverseSection(QARCommand*, QARNotification*, void*) {
  if (_Sectionor && _SectionorMethod) (_Sectionor->*_SectionorMethod)();
}

// The section is written back to the source before the end agent is valued, so the source already
// has the new position when the command moves on. EndPosition values the same agent without
// copying.
void QARPrtDynamicSectioningCmd::ValidatePosition(QARCommand*, QARNotification*, void*) {
  if (_SourceSectionor && _Sectionor) _SourceSectionor->CopySectionInfos(_Sectionor);
  if (_EndAgent) _EndAgent->Accept();
}

void QARPrtDynamicSectioningCmd::EndPosition(QARCommand*, QARNotification*, void*) {
  if (_EndAgent) _EndAgent->Accept();
}
