// The applicative widget base of a master panel: the slots every panel widget fills and the
// panel preferences, kept as ints in the host's preference repositories.
#include "qar/kst.h"
#include "qar/preferences.h"

QAR_IMPLEMENT_CLASS(QARKstMasterPanelVidWidget, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

QARKstMasterPanelVidWidget::QARKstMasterPanelVidWidget(QARCommand* father, const QARString& name)
    : QARVidCtl(father, name) {}

QARKstMasterPanelVidWidget::QARKstMasterPanelVidWidget() = default;

QARKstMasterPanelVidWidget::~QARKstMasterPanelVidWidget() = default;

void QARKstMasterPanelVidWidget::SetFeature(const QARISpecObject_var&) {}

void QARKstMasterPanelVidWidget::InitializeWidget() {}

void QARKstMasterPanelVidWidget::SetFatherCommand(QARCommand*) {}

void QARKstMasterPanelVidWidget::ReadPanelPreference(const QARUnicodeString& repository, const QARUnicodeString& key,
                                                     int& value, unsigned char& found) {
  const QARSysPreferenceRepository* store =
      QARSysPreferenceRepository::GetPreferenceRepository(repository.ConvertToChar());
  if (FAILED(store->ReadSetting(key.ConvertToChar(), value))) found = 0;
}

void QARKstMasterPanelVidWidget::WritePanelPreference(const QARUnicodeString& repository, const QARUnicodeString& key,
                                                      int& value) {
  QARSysPreferenceRepository* store = QARSysPreferenceRepository::GetPreferenceRepository(repository.ConvertToChar());
  store->WriteSetting(key.ConvertToChar(), value);
  store->SaveRepository();
}

void QARKstMasterPanelVidWidget::SaveVidPreferences() {}
