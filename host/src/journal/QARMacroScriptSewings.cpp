// The replay of the sew surfaces: their creation on the part's factory in each support kind, their
// surface, side, options, deviation, support and faces to remove.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// Registers the closures that create sewings on the factory and then edit them. The creations pass
// null for the surface and the support and end in one shared helper, which turns a null feature
// into E_FAIL and otherwise hands it back, so the edits must come after them in the macro. The
// edits read their arguments by position and go through one of several interfaces of the same
// feature, for its own settings, its faces to remove or its body reference.
HRESULT Made(const QARISpecObject_var& sewing, QARBaseUnknown_var& returned) {
  if (!sewing) return E_FAIL;
  returned = QARBaseUnknown_var(sewing.get());
  return S_OK;
}

}  // namespace

void AddSewingOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // The surface comes with its own entry; the support of the volume and surfacic kinds too.
  table[factory + "AddNewSewSurface"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                           QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var made(receiver);
    // Argument 0 is not read, and the integer at position 1 goes to the factory. The null given
    // for a missing factory becomes a null feature, which the helper answers with E_FAIL.
    return Made(made ? made->CreateSewSurface(QARISpecObject_var(), IntegerOf(Argument(call, 1))) : nullptr, returned);
  };
  using Create =
      QARISpecObject_var (QARIPrtFactory::*)(int&, const QARISpecObject_var&, const QARISpecObject_var&, int);
  for (const auto& [method, create] :
       {std::pair<const char*, Create>{"AddNewVolumeSewSurface", &QARIPrtFactory::CreateVolumeSewSurface},
        {"AddNewSurfacicSewSurface", &QARIPrtFactory::CreateSurfacicSewSurface}})
    table[factory + method] = [create = create](const Player&, QARBaseUnknown* receiver,
                                                const QARMacroScript::Call& call,
                                                QARBaseUnknown_var& returned) -> HRESULT {
      QARIPrtFactory_var made(receiver);
      // The creation takes its first parameter by non-const reference, so the value needs a
      // variable of its own; what the call may write into it is not used. Arguments 1 and 2 are
      // skipped, nulls standing in their place, and the last integer comes from position 3.
      int kind = IntegerOf(Argument(call, 0));
      return Made(
          made ? (made.get()->*create)(kind, QARISpecObject_var(), QARISpecObject_var(), IntegerOf(Argument(call, 3)))
               : nullptr,
          returned);
    };
  const std::string sewing = std::string(OrvekSewing::ClassName()) + ".";
  table[sewing + "put_Surface"] =
      FeatureWrite<QARISewing>([](QARISewing* feature, const Player& player, const QARMacroScript::Call& call) {
        // A new surface starts from side 0, as the sew command sets it.
        feature->SetSewingSide(0);
        // The order of the macro's entries matters because of this reset: a put_SewingSide
        // replayed before put_Surface is overwritten by 0, while one replayed after it stays.
        return feature->SetSurface(player.Spec(Argument(call, 0)));
      });
  using IntegerWrite = HRESULT (QARISewing::*)(int);
  for (const auto& [method, write] :
       {std::pair<const char*, IntegerWrite>{"put_SewingSide", &QARISewing::SetSewingSide},
        {"put_SewingIntersectionMode", &QARISewing::SetIntersectionMode},
        {"put_SimplifyMode", &QARISewing::SetSimplifyMode}})
    table[sewing + method] =
        FeatureWrite<QARISewing>([write = write](QARISewing* feature, const Player&, const QARMacroScript::Call& call) {
          return (feature->*write)(IntegerOf(Argument(call, 0)));
        });
  table[sewing + "put_DeviationMode"] =
      FeatureWrite<QARISewing>([](QARISewing* feature, const Player&, const QARMacroScript::Call& call) {
        int mode = IntegerOf(Argument(call, 0));
        return feature->SetDeviationMode(mode);
      });
  // The maximum deviation is the value of the feature's parameter, which the sewing gets on the
  // first write when it has none yet.
  table[sewing + "put_Deviation"] =
      FeatureWrite<QARISewing>([](QARISewing* feature, const Player&, const QARMacroScript::Call& call) {
        QARIQvoParm_var parameter = feature->GetDeviationParm();
        if (!parameter) {
          // The new parameter starts at 0.0 and must be attached to the feature, or the value
          // written below would go to a parameter the sewing does not hold. A first write of 0.1
          // thus creates, attaches and then sets 0.1; a later write of 0.2 that finds the
          // parameter only changes its value.
          parameter = QARIQvoParm_var::Adopt(QARCreateParameter("Deviation", QARParmLength, 0.0));
          feature->SetDeviationParm(parameter);
        }
        return parameter->Valuate(RealOf(Argument(call, 0)));
      });
  table[sewing + "SetSurfaceSupport"] =
      FeatureWrite<QARISewing>([](QARISewing* feature, const Player& player, const QARMacroScript::Call& call) {
        return feature->SetSurfaceSupport(player.Spec(Argument(call, 0)));
      });
  table[sewing + "SetVolumeSupport"] = [](const Player& player, QARBaseUnknown* receiver,
                                          const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    QARIShapeFeatureBodyPro_var input(receiver);
    // The write goes through the body interface alone. The sewing interface is asked for just as a
    // test, so that another feature with a body reference is refused under this entry.
    if (!input || !QARISewing_var(receiver)) return E_NOINTERFACE;
    const QARISpecObject_var support = player.Spec(Argument(call, 0));
    // A support that resolves to nothing is refused before the write, which leaves the current
    // body reference as it was.
    if (!support) return E_FAIL;
    return input->SetBodyReference(support);
  };
  using FaceWrite = HRESULT (QARIPrtSewing::*)(const QARISpecObject_var&);
  // The faces to remove go through a different interface from the surface and the options, so a
  // receiver must offer that one for these two entries.
  for (const auto& [method, write] :
       {std::pair<const char*, FaceWrite>{"AddFaceToRemove", &QARIPrtSewing::AddFaceToRemove},
        {"RemoveFaceToRemove", &QARIPrtSewing::RemoveFaceToRemove}})
    table[sewing + method] = FeatureWrite<QARIPrtSewing>(
        [write = write](QARIPrtSewing* feature, const Player& player, const QARMacroScript::Call& call) {
          return (feature->*write)(player.Spec(Argument(call, 0)));
        });
}

}  // namespace qar_macro_script
