// The replay of the shells and thicknesses: their creation on the part's factory and the changes
// of their lists of faces.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/journal.h"

namespace qar_macro_script {

namespace {

// A creation: the factory's call with the arguments by position, the feature it makes returned.
Operation Creation(std::function<QARISpecObject_var(QARIPrtFactory*, const QARMacroScript::Call&)> create) {
  // The closure keeps its own copy of the function, since it stays in the table long after this
  // call has returned. The player is unnamed because these creations read only numbers from the
  // call and resolve no object.
  return [create](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                  QARBaseUnknown_var& returned) -> HRESULT {
    QARIPrtFactory_var factory(receiver);
    const QARISpecObject_var made = factory ? create(factory.get(), call) : QARISpecObject_var();
    // A null result means either that the receiver is no factory or that the factory made nothing;
    // both give E_FAIL, and the returned handle is not touched.
    if (!made) return E_FAIL;
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

// Wraps a write on one interface into a table entry: it asks the receiver for the interface and
// runs the write only when it is there. The lambdas passed in can therefore use their pointer
// without testing it. The interface has to be named at each use, because it can't be deduced from
// a lambda converted to a std::function.
template <class Interface>
Operation WriteOnShell(std::function<HRESULT(Interface*, const Player&, const QARMacroScript::Call&)> write) {
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    QARHandle<Interface> feature(receiver);
    return feature ? write(feature.get(), player, call) : E_NOINTERFACE;
  };
}

// Shared by the shells and the thicknesses. The body reference belongs to another interface than
// their own, so it is asked for again here, and a feature without it gives E_NOINTERFACE although
// it passed the first test.
HRESULT SetSupport(QARBaseUnknown* feature, const Player& player, const QARMacroScript::Call& call) {
  QARIShapeFeatureBodyPro_var body(feature);
  return body ? body->SetBodyReference(player.Spec(Argument(call, 0))) : E_NOINTERFACE;
}

// The creations of shells and thicknesses, on the factory.
void AddShellCreations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  // Argument 0 is not read: the list of faces starts empty and is filled by the later entries. A
  // call with 1.0 and 0.0 at positions 1 and 2 creates a shell with those two numbers in that
  // order.
  table[factory + "AddNewShell"] = Creation([](QARIPrtFactory* f, const QARMacroScript::Call& call) {
    return f->CreateShell(QARListValQARISpecObject_var(), RealOf(Argument(call, 1)), RealOf(Argument(call, 2)));
  });
  // The null body comes first and the empty list second; the body is given later by
  // SetVolumeSupport. The numbers are at the same positions as for the plain shell.
  table[factory + "AddNewVolumeShell"] = Creation([](QARIPrtFactory* f, const QARMacroScript::Call& call) {
    return f->CreateVolumeShell(QARISpecObject_var(), QARListValQARISpecObject_var(), RealOf(Argument(call, 1)),
                                RealOf(Argument(call, 2)));
  });
  table[factory + "AddNewThickness"] = Creation([](QARIPrtFactory* f, const QARMacroScript::Call& call) {
    return f->CreateThickness(QARListValQARISpecObject_var(), RealOf(Argument(call, 1)));
  });
  // Here the null body is the last parameter, after the list and the number, unlike the volume
  // shell, where it is the first. Only argument 1 is read.
  table[factory + "AddNewVolumeThickness"] = Creation([](QARIPrtFactory* f, const QARMacroScript::Call& call) {
    return f->CreateVolumeThickness(QARListValQARISpecObject_var(), RealOf(Argument(call, 1)), QARISpecObject_var());
  });
}

// A shell's faces, thicknesses, support and options.
void AddShellEditions(std::map<std::string, Operation>& table) {
  const std::string shell = std::string(OrvekShell::ClassName()) + ".";
  table[shell + "AddFaceToRemove"] =
      WriteOnShell<QARIShell>([](QARIShell* s, const Player& p, const QARMacroScript::Call& c) {
        return s->AddFaceToRemove(p.Spec(Argument(c, 0)));
      });
  table[shell + "WithdrawFaceToRemove"] =
      WriteOnShell<QARIShell>([](QARIShell* s, const Player& p, const QARMacroScript::Call& c) {
        return s->WithdrawFaceToRemove(p.Spec(Argument(c, 0)));
      });
  // The face alone: it starts with the shell's default thicknesses, which the project's
  // "SetThicknessesOfFace" that follows changes to its own.
  table[shell + "AddFaceWithDifferentThickness"] =
      WriteOnShell<QARIShell>([](QARIShell* s, const Player& p, const QARMacroScript::Call& c) {
        // The defaults are read when the entry is replayed, not when it is registered. With
        // defaults of 2.0 inside and 0.0 outside at that moment, the face starts with 2.0 and 0.0,
        // whatever the shell had earlier in the macro.
        return s->AddFaceWithDifferentThickness(p.Spec(Argument(c, 0)), s->GetDefaultInsideThickness(),
                                                s->GetDefaultOutsideThickness());
      });
  table[shell + "SetThicknessesOfFace"] =
      WriteOnShell<QARIShell>([](QARIShell* s, const Player& p, const QARMacroScript::Call& c) {
        return s->SetThicknessesOfFace(p.Spec(Argument(c, 0)), RealOf(Argument(c, 1)), RealOf(Argument(c, 2)));
      });
  table[shell + "RemoveFaceWithDifferentThickness"] =
      WriteOnShell<QARIShell>([](QARIShell* s, const Player& p, const QARMacroScript::Call& c) {
        // The macro's name and the interface's differ here: the entry says Remove, the shell's
        // method says Withdraw. The thickness uses Remove for both.
        return s->WithdrawFaceWithDifferentThickness(p.Spec(Argument(c, 0)));
      });
  table[shell + "SetVolumeSupport"] = WriteOnShell<QARIShell>(
      [](QARIShell* s, const Player& p, const QARMacroScript::Call& c) { return SetSupport(s, p, c); });

  using ShellOption = HRESULT (QARIShell::*)(int);
  // Options that take one integer share a closure body. To add another, give its macro name and
  // its setter in this list; the setter must have the same signature, as the first pair fixes the
  // type for the rest.
  for (const auto& [method, set] :
       {std::pair<const char*, ShellOption>{"put_SmoothingMode", &QARIShell::SetSmoothingMode},
        {"put_Regularization", &QARIShell::SetRegularization},
        {"put_ConstantThickness", &QARIShell::SetConstantThickness},
        {"put_PropagateFacesToRemove", &QARIShell::SetPropagateFacesToRemove},
        {"put_PropagateOtherFaces", &QARIShell::SetPropagateOtherFaces}})
    table[shell + method] =
        WriteOnShell<QARIShell>([set = set](QARIShell* s, const Player&, const QARMacroScript::Call& c) {
          return (s->*set)(IntegerOf(Argument(c, 0)));
        });
}

// A thickness's faces, thicknesses, support and options.
void AddThicknessEditions(std::map<std::string, Operation>& table) {
  const std::string thickness = std::string(OrvekThickness::ClassName()) + ".";
  using ThickOption = HRESULT (QARIThick::*)(int);
  // Some names are the same as the shell's, such as put_SmoothingMode, but the class name in front
  // keeps the keys apart, and the setters belong to the thickness interface.
  for (const auto& [method, set] :
       {std::pair<const char*, ThickOption>{"put_SmoothingMode", &QARIThick::SetSmoothingMode},
        {"put_Regularization", &QARIThick::SetRegularization},
        {"put_AssembleResult", &QARIThick::SetAssembleResult},
        {"put_PropagationMode", &QARIThick::SetPropagationMode}})
    table[thickness + method] =
        WriteOnShell<QARIThick>([set = set](QARIThick* t, const Player&, const QARMacroScript::Call& c) {
          return (t->*set)(IntegerOf(Argument(c, 0)));
        });
  table[thickness + "AddFaceToThicken"] =
      WriteOnShell<QARIThick>([](QARIThick* t, const Player& p, const QARMacroScript::Call& c) {
        return t->AddFaceToThicken(p.Spec(Argument(c, 0)));
      });
  table[thickness + "WithdrawFaceToThicken"] =
      WriteOnShell<QARIThick>([](QARIThick* t, const Player& p, const QARMacroScript::Call& c) {
        return t->WithdrawFaceToThicken(p.Spec(Argument(c, 0)));
      });
  // The face alone, with the default thickness; the project's "SetThicknessOfFace" gives it its own.
  table[thickness + "AddFaceWithDifferentThickness"] =
      WriteOnShell<QARIThick>([](QARIThick* t, const Player& p, const QARMacroScript::Call& c) {
        QARISpecObject_var first;
        QARIQvoParm_var defaultThickness;
        // Index 0 is used to reach the default thickness, as this interface is not asked for it
        // directly the way the shell is. The face handle is only there to fill the parameter. Both
        // handles start null, so when no parameter comes back the new face gets 0.0.
        t->GetFaceAndThicknessParameter(0, first, defaultThickness);
        return t->AddFaceWithDifferentThickness(p.Spec(Argument(c, 0)),
                                                defaultThickness ? defaultThickness->GetRealValue() : 0.0);
      });
  table[thickness + "SetThicknessOfFace"] =
      WriteOnShell<QARIThick>([](QARIThick* t, const Player& p, const QARMacroScript::Call& c) {
        return t->SetThicknessOfFace(p.Spec(Argument(c, 0)), RealOf(Argument(c, 1)));
      });
  table[thickness + "RemoveFaceWithDifferentThickness"] =
      WriteOnShell<QARIThick>([](QARIThick* t, const Player& p, const QARMacroScript::Call& c) {
        return t->RemoveFaceWithDifferentThickness(p.Spec(Argument(c, 0)));
      });
  // Goes through the same helper as the shell's entry, so a change to how the support is set
  // affects both features.
  table[thickness + "SetVolumeSupport"] = WriteOnShell<QARIThick>(
      [](QARIThick* t, const Player& p, const QARMacroScript::Call& c) { return SetSupport(t, p, c); });
}

}  // namespace

// The entry point that the rest of the journal can call; the functions it runs are local to this
// source. They write under the factory's, the shell's and the thickness's class names, so their
// order does not matter as long as those names differ.
void AddShellOperations(std::map<std::string, Operation>& table) {
  AddShellCreations(table);
  AddShellEditions(table);
  AddThicknessEditions(table);
}

}  // namespace qar_macro_script
