// The replay of the defeaturings: their creation on the part's private factory, in the part or
// the volume context, and their entries: filters added and taken out, each filter's set-up,
// activities, values, sub-activities and pulling direction, the filter named by its position in
// the list, the volume to defeature and the industry context.
#include <map>
#include <string>

#include "MacroScriptOperations.h"
#include "qar/features/defeaturing.h"
#include "qar/features/privatefactory.h"

namespace qar_macro_script {

namespace {

// Holds no conversion: an argument that carries a number or an object gives an empty string, just
// as an empty text would, so callers cannot tell the two apart.
QARUnicodeString TextArgument(const QARMacroScript::Call& call, size_t position) {
  const auto* text = std::get_if<QARUnicodeString>(&Argument(call, position));
  return text ? *text : QARUnicodeString();
}

// The filter at the position the call's first argument gives, seen through Interface.
template <class Interface>
QARHandle<Interface> FilterOf(QARBaseUnknown* receiver, const QARMacroScript::Call& call) {
  // The position is looked up when the entry runs, so which filter it names depends on the filters
  // added and removed by the entries replayed before it.
  const QARIPrtDefeaturing_var defeaturing(receiver);
  QARIPrtDefeaturingFilter_var filter;
  // The test for null comes first, so GetFilter is reached only through a valid handle. The
  // position is passed on unchanged, with no range check here; a failed lookup ends as a null
  // handle.
  if (!defeaturing || FAILED(defeaturing->GetFilter(IntegerOf(Argument(call, 0)), filter))) return nullptr;
  // The filter is asked for Interface here, so a filter of another kind also comes back as an
  // empty handle. Callers must test the result before using it.
  return QARHandle<Interface>(filter.get());
}

// An entry on the defeaturing itself.
template <class Write>
Operation OnDefeaturing(Write write) {
  // The write is captured by value because the operation stays in the table long after this
  // function has returned.
  return [write](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    const QARIPrtDefeaturing_var defeaturing(receiver);
    // A receiver that is no defeaturing gives E_NOINTERFACE, whereas the entries that go through
    // FilterOf answer E_FAIL for the same receiver.
    return defeaturing ? write(defeaturing.get(), player, call) : E_NOINTERFACE;
  };
}

// An entry on one of its filters' named values: (position, name, value).
using NamedWrite = HRESULT (*)(QARIPrtDefeaturingFilterWithRange&, const QARUnicodeString&, const Value&);
// NamedWrite is a plain function pointer, so only a function or a lambda without captures can be
// passed.
Operation OnNamedValue(NamedWrite write) {
  return [write](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                 QARBaseUnknown_var&) -> HRESULT {
    const QARIPrtDefeaturingFilterWithRange_var values = FilterOf<QARIPrtDefeaturingFilterWithRange>(receiver, call);
    // E_FAIL stands for three cases alike: the receiver is no defeaturing, no filter was found at
    // the position, or the filter has no range interface.
    return values ? write(*values, TextArgument(call, 1), Argument(call, 2)) : E_FAIL;
  };
}

void AddCreations(std::map<std::string, Operation>& table) {
  // The flag is copied into each lambda by an init capture, since a structured binding cannot be
  // captured by its plain name before C++20.
  for (const auto& [method, volume] :
       {std::pair{"AddNewDefeaturing", false}, std::pair{"AddNewVolumeDefeaturing", true}})
    table[std::string(OrvekShapeFactory::ClassName()) + "." + method] =
        [volume = volume](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&,
                          QARBaseUnknown_var& returned) -> HRESULT {
      const QARISpecObject_var part(receiver);
      // The private factory is reached through the part's feature container, not from the receiver
      // directly. The temporary container handle lives until the end of this declaration, long
      // enough for the factory handle to be built from its pointer.
      const QARIPrtPrivateFactory_var factory(part ? part->GetFeatContainer().get() : nullptr);
      const QARISpecObject_var made =
          factory ? (volume ? factory->CreateVolumeDefeaturing(1) : factory->CreateDefeaturing(1)) : nullptr;
      if (!made) return E_FAIL;
      // The returned object is written only on success; on E_FAIL the caller's handle is left as
      // it was.
      returned = QARBaseUnknown_var(made.get());
      return S_OK;
    };
}

void AddFilterListEntries(std::map<std::string, Operation>& table, const std::string& defeaturing) {
  table[defeaturing + "AddFilter"] = OnDefeaturing([](QARIPrtDefeaturing* feature, const Player&, const auto& call) {
    return feature->AddFilter(TextArgument(call, 0), 1);
  });
  table[defeaturing + "RemoveFilterAt"] =
      OnDefeaturing([](QARIPrtDefeaturing* feature, const Player&, const auto& call) {
        return feature->RemoveFilterAt(IntegerOf(Argument(call, 0)));
      });
  table[defeaturing + "RemoveAllFilters"] = OnDefeaturing(
      [](QARIPrtDefeaturing* feature, const Player&, const auto&) { return feature->RemoveAllFilters(); });
  table[defeaturing + "put_VolumeSupport"] =
      OnDefeaturing([](QARIPrtDefeaturing* feature, const Player& player, const auto& call) {
        return feature->SetVolumeSupport(player.Spec(Argument(call, 0)));
      });
  table[defeaturing + "put_IndustryContext"] =
      OnDefeaturing([](QARIPrtDefeaturing* feature, const Player&, const auto& call) {
        // The industry context belongs to another interface of the same feature, so it needs its
        // own query and its own null test.
        const QARISurfacicIndustryContext_var industry(feature);
        if (!industry) return E_NOINTERFACE;
        industry->SetIndustryContext(IntegerOf(Argument(call, 0)));
        return S_OK;
      });
}

void AddFilterEntries(std::map<std::string, Operation>& table, const std::string& defeaturing) {
  table[defeaturing + "SetUpFilter"] = [](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                          QARBaseUnknown_var&) -> HRESULT {
    const QARIPrtDefeaturingFilter_var filter = FilterOf<QARIPrtDefeaturingFilter>(receiver, call);
    return filter ? filter->SetUp(IntegerOf(Argument(call, 1)), nullptr, nullptr) : E_FAIL;
  };
  using Activate = HRESULT (QARIPrtDefeaturingFilterWithRange::*)(const QARUnicodeString&, int);
  // The first pair spells out its type so that the list's element type can be deduced; the braces
  // after it convert to that type.
  for (const auto& [method, activate] :
       {std::pair<const char*, Activate>{"ActivateMinimum", &QARIPrtDefeaturingFilterWithRange::ActivateMinimum},
        {"ActivateMaximum", &QARIPrtDefeaturingFilterWithRange::ActivateMaximum},
        {"ActivateSingleValue", &QARIPrtDefeaturingFilterWithRange::ActivateSingleValue}})
    table[defeaturing + method] = [activate = activate](const Player&, QARBaseUnknown* receiver,
                                                        const QARMacroScript::Call& call,
                                                        QARBaseUnknown_var&) -> HRESULT {
      const auto values = FilterOf<QARIPrtDefeaturingFilterWithRange>(receiver, call);
      return values ? (values.get()->*activate)(TextArgument(call, 1), IntegerOf(Argument(call, 2))) : E_FAIL;
    };
  using Set = HRESULT (QARIPrtDefeaturingFilterWithRange::*)(double, const QARUnicodeString&);
  // These setters take the value before the name, the reverse of the activations, hence a separate
  // member pointer type and loop. The recorded order stays position, name, value: a SetMaximum
  // call with 2, a name and 0.5 finds the filter at position 2 and calls SetMaximum(0.5, name).
  for (const auto& [method, set] :
       {std::pair<const char*, Set>{"SetMinimum", &QARIPrtDefeaturingFilterWithRange::SetMinimum},
        {"SetMaximum", &QARIPrtDefeaturingFilterWithRange::SetMaximum},
        {"SetSingleValue", &QARIPrtDefeaturingFilterWithRange::SetSingleValue}})
    table[defeaturing + method] = [set = set](const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                                              QARBaseUnknown_var&) -> HRESULT {
      const auto values = FilterOf<QARIPrtDefeaturingFilterWithRange>(receiver, call);
      return values ? (values.get()->*set)(RealOf(Argument(call, 2)), TextArgument(call, 1)) : E_FAIL;
    };
  // The sub-activity of a single value is its parameter's access: 1 on, 3 off.
  table[defeaturing + "put_SubActivity"] =
      OnNamedValue([](QARIPrtDefeaturingFilterWithRange& values, const QARUnicodeString& name, const Value& on) {
        QARIQvoParm_var parameter;
        values.GetSingleValueParm(name, parameter);
        // The handle decides whether the name was found: without a parameter there is no access
        // mode to write.
        if (!parameter) return E_FAIL;
        // Any nonzero value counts as on: 1 or 5 writes mode 1, and 0 writes mode 3.
        parameter->SetUserAccessMode(IntegerOf(on) != 0 ? 1 : 3);
        return S_OK;
      });
  table[defeaturing + "put_PullingDirection"] = [](const Player& player, QARBaseUnknown* receiver,
                                                   const QARMacroScript::Call& call, QARBaseUnknown_var&) -> HRESULT {
    // Only a filter that offers the draft-specific interface takes a direction. The call has no
    // name here, so the direction object is argument 1, right after the position.
    const auto draft = FilterOf<QARIPrtDefeaturingDraftSpecificFilter>(receiver, call);
    return draft ? draft->SetPullingDirection(player.Spec(Argument(call, 1))) : E_FAIL;
  };
}

}  // namespace

void AddDefeaturingOperations(std::map<std::string, Operation>& table) {
  AddCreations(table);
  // The prefix ends with the dot, so the helpers append bare method names. It is used only to
  // build keys, and no operation keeps a reference to it.
  const std::string defeaturing = std::string(OrvekDefeaturing::ClassName()) + ".";
  AddFilterListEntries(table, defeaturing);
  AddFilterEntries(table, defeaturing);
}

}  // namespace qar_macro_script
