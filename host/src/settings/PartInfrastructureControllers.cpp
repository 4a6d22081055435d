// The part-infrastructure setting and preference controllers: components made by name whose
// attribute interfaces read and write the session's values.
#include "qar/settings.h"

QAR_IMPLEMENT_INTERFACE(QARIMmiPartInfrastructureSettingAtt, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMmiPartInfrastructurePreferencesAtt, QARBaseUnknown)

namespace {

struct Values {
  int rerouteUpdate = 1;
  int updateAll = 0;
  int updateMode = 1;
  int hybridSetCreation = 1;
  int datumCreation = 0;
  int placement = 0;
  int intersectEdges = 0;
  int datumCreationInUse = 0;
  int placementInUse = 0;
};
void resetValues();
Values& values() {
  static Values v;
  static const bool hooked = (QARAddSessionResetHook(resetValues), true);
  (void)hooked;
  return v;
}
void resetValues() { values() = Values(); }

HRESULT read(int Values::*field, int& out) {
  out = values().*field;
  return S_OK;
}
HRESULT write(int Values::*field, int value) {
  values().*field = value;
  return S_OK;
}

// Enters a component in the dictionary when the host is loaded.
struct ComponentRegistration {
  ComponentRegistration(const char* name, QARNamedCreationFunction creator) {
    QARFillDictionary::RegisterFunctionCreation(name, creator);
  }
};

}  // namespace

class QARMmuPartInfrastructureSettingCtrl : public QARIMmiPartInfrastructureSettingAtt {
  QAR_DECLARE_CLASS(QARMmuPartInfrastructureSettingCtrl)
 public:
  HRESULT GetRerouteUpdateMode(int& mode) override { return read(&Values::rerouteUpdate, mode); }
  HRESULT SetRerouteUpdateMode(int mode) override { return write(&Values::rerouteUpdate, mode); }
  HRESULT GetUpdateAllMode(int& mode) override { return read(&Values::updateAll, mode); }
  HRESULT SetUpdateAllMode(int mode) override { return write(&Values::updateAll, mode); }
  HRESULT GetUpdateMode(int& mode) override { return read(&Values::updateMode, mode); }
  HRESULT SetUpdateMode(int mode) override { return write(&Values::updateMode, mode); }
  HRESULT GetHybridSetCreation(int& mode) override { return read(&Values::hybridSetCreation, mode); }
  HRESULT SetHybridSetCreation(int mode) override { return write(&Values::hybridSetCreation, mode); }
};
QAR_IMPLEMENT_CLASS(QARMmuPartInfrastructureSettingCtrl, QARIMmiPartInfrastructureSettingAtt,
                    TypeOfClass_Implementation, "QARNull", "QARHost")

class QARMmuPartInfrastructurePreferencesCtrl : public QARIMmiPartInfrastructurePreferencesAtt {
  QAR_DECLARE_CLASS(QARMmuPartInfrastructurePreferencesCtrl)
 public:
  HRESULT GetDatumCreation(int& mode) override { return read(&Values::datumCreation, mode); }
  HRESULT SetDatumCreation(int mode) override { return write(&Values::datumCreation, mode); }
  HRESULT GetPlacement(int& mode) override { return read(&Values::placement, mode); }
  HRESULT SetPlacement(int mode) override { return write(&Values::placement, mode); }
  HRESULT GetIntersectEdgesMode(int& mode) override { return read(&Values::intersectEdges, mode); }
  HRESULT SetIntersectEdgesMode(int mode) override { return write(&Values::intersectEdges, mode); }
  HRESULT SetDatumCreationInUse(bool inUse) override { return write(&Values::datumCreationInUse, inUse ? 1 : 0); }
  int IsDatumCreationInUse() override { return values().datumCreationInUse; }
  HRESULT SetPlacementInUse(bool inUse) override { return write(&Values::placementInUse, inUse ? 1 : 0); }
  int IsPlacementInUse() override { return values().placementInUse; }
};
QAR_IMPLEMENT_CLASS(QARMmuPartInfrastructurePreferencesCtrl, QARIMmiPartInfrastructurePreferencesAtt,
                    TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
const ComponentRegistration settingCtrl("QARMmuPartInfrastructureSettingCtrl",
                                        []() -> QARBaseUnknown* { return new QARMmuPartInfrastructureSettingCtrl; });
const ComponentRegistration preferencesCtrl("QARMmuPartInfrastructurePreferencesCtrl", []() -> QARBaseUnknown* {
  return new QARMmuPartInfrastructurePreferencesCtrl;
});
}  // namespace
