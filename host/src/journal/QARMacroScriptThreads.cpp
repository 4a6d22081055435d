// The replay of the threads: their creation on the shape factory and the writes on a thread.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/features/prism.h"
#include "qar/features/thread.h"

namespace qar_macro_script {

namespace {

using Call = QARMacroScript::Call;

Operation ThreadWrite(std::function<HRESULT(QARIThread*, const Player&, const Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIThread_var thread(receiver);
    return thread ? write(thread.get(), player, call) : E_NOINTERFACE;
  };
}

}  // namespace

void AddThreadOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewThreadWithOutRef"] = [](const Player&, QARBaseUnknown* receiver, const Call&,
                                                 QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var factory(receiver);
    if (!factory) return E_NOINTERFACE;
    const QARISpecObject_var made = factory->CreateThread();
    returned = QARBaseUnknown_var(made.get());
    return made ? S_OK : E_FAIL;
  };
  const std::string thread = std::string(OrvekThread::ClassName()) + ".";
  table[thread + "put_Side"] =
      ThreadWrite([](QARIThread* t, const Player&, const Call& c) { return t->SetSide(IntegerOf(Argument(c, 0))); });
  table[thread + "put_Diameter"] =
      ThreadWrite([](QARIThread* t, const Player&, const Call& c) { return t->SetDiameter(RealOf(Argument(c, 0))); });
  table[thread + "put_Pitch"] =
      ThreadWrite([](QARIThread* t, const Player&, const Call& c) { return t->SetPitch(RealOf(Argument(c, 0))); });
  table[thread + "put_Depth"] =
      ThreadWrite([](QARIThread* t, const Player&, const Call& c) { return t->SetDepth(RealOf(Argument(c, 0))); });
  table[thread + "put_LateralFaceElement"] = ThreadWrite(
      [](QARIThread* t, const Player& p, const Call& c) { return t->SetLateralFace(p.Spec(Argument(c, 0))); });
  table[thread + "put_LimitFaceElement"] = ThreadWrite(
      [](QARIThread* t, const Player& p, const Call& c) { return t->SetLimitFace(p.Spec(Argument(c, 0))); });
  table[thread + "ReverseDirection"] = ThreadWrite(
      [](QARIThread* t, const Player&, const Call&) { return t->SetDirection(t->GetDirection() == 0 ? 1 : 0); });
  table[thread + "SetExplicitPolarity"] = ThreadWrite(
      [](QARIThread* t, const Player&, const Call& c) { return t->SetPolarity(IntegerOf(Argument(c, 0))); });
  // The entries the definition writes beyond the automation interface's.
  table[thread + "put_BottomType"] = ThreadWrite(
      [](QARIThread* t, const Player&, const Call& c) { return t->SetLimitMode(IntegerOf(Argument(c, 0))); });
  table[thread + "put_BottomLimit"] = ThreadWrite(
      [](QARIThread* t, const Player& p, const Call& c) { return t->SetBottomLimit(p.Spec(Argument(c, 0))); });
  table[thread + "put_Standard"] = ThreadWrite([](QARIThread* t, const Player&, const Call& c) {
    QARIPrtThreadStandard_var standards(t);
    QARIPrtThread_var prt(t);
    const auto* name = std::get_if<QARUnicodeString>(&Argument(c, 0));
    if (!standards || !prt || !name) return E_FAIL;
    QARISpecObject_var table;
    standards->GetTableByName(*name, table);
    return prt->SetStandardTable(table);
  });
  table[thread + "put_Description"] = ThreadWrite([](QARIThread* t, const Player&, const Call& c) {
    QARIPrtThreadStandard_var standards(t);
    const auto* text = std::get_if<QARUnicodeString>(&Argument(c, 0));
    QARIQvoParm_var description = standards ? standards->GetDescriptionParm() : QARIQvoParm_var();
    return description && text ? description->ValuateText(*text) : E_FAIL;
  });
  table[thread + "CreateUserStandardDesignTable"] = ThreadWrite([](QARIThread* t, const Player&, const Call& c) {
    QARIPrtThreadStandard_var standards(t);
    const auto* name = std::get_if<QARUnicodeString>(&Argument(c, 0));
    const auto* file = std::get_if<QARUnicodeString>(&Argument(c, 1));
    return standards && name ? standards->CreateUserTable(file ? *file : QARUnicodeString(), *name) : E_FAIL;
  });
}

}  // namespace qar_macro_script
