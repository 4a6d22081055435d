// The replay of the splits: their creation on the part's factory, their splitting element, side,
// extrapolation, kind, limit, options and volumes.
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/split.h"
#include "qar/journal.h"

namespace qar_macro_script {

// Registers the closures that create a split on the factory and then edit it. The creation gives
// the split a side but no splitting element, which a later entry brings, so the macro must create
// first and edit after. The edits reach the feature through two interfaces, one for the element,
// side and extrapolation, the other for the limit, kind and volumes, while the two options are
// written as attributes on the underlying object. An edit whose receiver lacks the interface it
// asks for gives E_NOINTERFACE.
void AddSplitOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // A null element and the side of the call: the splitting element comes with its own entry.
  table[factory + "AddNewSplit"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                      QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var made(receiver);
    // Argument 0 is skipped and the side is read from position 1; the last parameter is a
    // constant, not a value from the macro.
    const QARISpecObject_var split =
        made ? made->CreateSplit(QARISpecObject_var(), IntegerOf(Argument(call, 1)), true) : QARISpecObject_var();
    if (!split) return E_FAIL;
    returned = QARBaseUnknown_var(split.get());
    return S_OK;
  };
  const std::string split = std::string(OrvekSplit::ClassName()) + ".";
  table[split + "put_Surface"] = [](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                    QARBaseUnknown_var&) -> HRESULT {
    // A new splitting element starts from side 0, as the split's command sets it.
    QARISplit_var feature(receiver);
    if (!feature) return E_NOINTERFACE;
    // The reset comes before the new element is set, and it also discards a side written earlier.
    // In a macro that sets side 1 and then the surface, the split ends with side 0; the side has
    // to follow the surface to be kept.
    feature->SetSplitSide(0);
    return feature->SetSplittingElement(player.Spec(Argument(call, 0)));
  };
  table[split + "put_SplitSide"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                      QARBaseUnknown_var&) -> HRESULT {
    QARISplit_var feature(receiver);
    return feature ? feature->SetSplitSide(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
  };
  table[split + "put_ExtrapolationType"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                              QARBaseUnknown_var&) -> HRESULT {
    QARISplit_var feature(receiver);
    return feature ? feature->SetExtrapolationType(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
  };
  using PrtWrite = HRESULT (QARIPrtSplit::*)(int);
  for (const auto& [method, write] : {std::pair<const char*, PrtWrite>{"put_LimitType", &QARIPrtSplit::SetLimitType},
                                      {"put_SplitType", &QARIPrtSplit::SetSplitType}})
    table[split + method] = [write = write](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                            QARBaseUnknown_var&) -> HRESULT {
      QARIPrtSplit_var feature(receiver);
      return feature ? (feature.get()->*write)(IntegerOf(Argument(call, 0))) : E_NOINTERFACE;
    };
  // The two options are integer attributes of the split, made by their first write.
  for (const char* option : {"AutoPartitioningMode", "ForceCreation"})
    table[split + "put_" + option] = [option](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                              QARBaseUnknown_var&) -> HRESULT {
      // The attribute is written on the object itself rather than through a split interface. The
      // captured name is a pointer to a string literal, which lives as long as the program, so the
      // closure can keep it after the loop.
      QARSpecObject* feature = QARSpecObject::From(receiver);
      // The split handle is a temporary used only as a test: without it, another object that takes
      // attributes would accept an option meant for splits.
      if (!feature || !QARISplit_var(receiver)) return E_NOINTERFACE;
      feature->SetAttribute(option, IntegerOf(Argument(call, 0)));
      return S_OK;
    };
  using VolumeWrite = HRESULT (QARIPrtSplit::*)(const QARISpecObject_var&);
  // Adding and removing a volume differ only in the method called, so one body serves both, with
  // the volume resolved from argument 0.
  for (const auto& [method, write] : {std::pair<const char*, VolumeWrite>{"AddVolume", &QARIPrtSplit::AddVolume},
                                      {"RemoveVolume", &QARIPrtSplit::RemoveVolume}})
    table[split + method] = [write = write](const Player& player, QARBaseUnknown* receiver,
                                            const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
      QARIPrtSplit_var feature(receiver);
      return feature ? (feature.get()->*write)(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
    };
}

}  // namespace qar_macro_script
