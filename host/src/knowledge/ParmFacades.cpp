// The change events of a parameter, and the parameter factory that a part answers.
#include "qar/features/facades.h"
#include "qar/knowledge.h"

QAR_IMPLEMENT_INTERFACE(QARIParmEvents, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIQvoParmFactory, QARBaseUnknown)

namespace qar_facades {

class QARParmEventsExtension : public QARIParmEvents {
  QAR_DECLARE_CLASS(QARParmEventsExtension)
 public:
  const char* GetChangeValueEventName() override { return Parm()->GetDispatcher()->GetConnexion(); }
  QARNotificationDispatcher* GetDispatcher() override { return Parm()->GetDispatcher(); }
  const char* GetChangeStateEventName() override { return Parm()->GetStateDispatcher()->GetConnexion(); }
  QARNotificationDispatcher* GetStateDispatcher() override { return Parm()->GetStateDispatcher(); }

 private:
  QARQvoParm* Parm() const { return static_cast<QARQvoParm*>(GetImpl()); }
};
QAR_IMPLEMENT_CLASS(QARParmEventsExtension, QARIParmEvents, TypeOfClass_CodeExtension, "QARQvoParm", "QARHost")
const QARFacadeRegistration<QARParmEventsExtension, QARIParmEvents> parmEventsRegistration;

class QARQvoParmFactoryFacade : public QARSpecFacade<QARIQvoParmFactory> {
  QAR_DECLARE_CLASS(QARQvoParmFactoryFacade)
 public:
  QARIQvoParm_var CreateLength(const QARUnicodeString& name, double value) override {
    return Make(name, QARParmLength, value);
  }
  QARIQvoParm_var CreateAngle(const QARUnicodeString& name, double value) override {
    return Make(name, QARParmAngle, value);
  }
  QARIQvoParm_var CreateReal(const QARUnicodeString& name, double value) override {
    return Make(name, QARParmReal, value);
  }
  QARIQvoParm_var CreateInteger(const QARUnicodeString& name, int value) override {
    return Make(name, QARParmInteger, value);
  }
  QARIParmManipulator_var CreateParmManipulator() override {
    return QARIParmManipulator_var::Adopt(new QARParmManipulator);
  }

 private:
  static QARIQvoParm_var Make(const QARUnicodeString& name, QARParmMagnitude magnitude, double value) {
    return QARIQvoParm_var::Adopt(QARCreateParameter(name.ConvertToChar(), magnitude, value));
  }
};
QAR_IMPLEMENT_CLASS(QARQvoParmFactoryFacade, QARIQvoParmFactory, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARQvoParmFactoryFacade, QARIQvoParmFactory> parmFactoryRegistration;

}  // namespace qar_facades
