// The shape utilities: placement, datum conversion, keep mode, insertion check and replacement of
// a shape-design feature after its creation or edition, and the visibility of its inputs.
#include "uifactory/QAREPrtUIShapeUtilities.h"

#include "framework/commands/ElementHiding.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/insertion.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/zvn.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtUIShapeUtilities, QARIPrtUIShapeUtilities, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kInsertionWarningStyle = 0x8100200;
constexpr int kOrderedSet = 1;
constexpr int kUnorderedSet = 0;

using BehaviorTest = HRESULT (QARIMf3DBehavior::*)();
bool Passes(QARBaseUnknown* object, BehaviorTest test) {
  QARIMf3DBehavior_var behavior(object);
  return behavior && SUCCEEDED((behavior.get()->*test)());
}
bool IsSolid(QARBaseUnknown* object) { return Passes(object, &QARIMf3DBehavior::IsASolid); }
bool IsShape(QARBaseUnknown* object) { return Passes(object, &QARIMf3DBehavior::IsAShape); }
bool IsDatum(QARBaseUnknown* object) { return Passes(object, &QARIMf3DBehavior::IsADatum); }

bool IsSame(QARBaseUnknown* a, QARBaseUnknown* b) {
  return (a ? a->GetImpl() : nullptr) == (b ? b->GetImpl() : nullptr);
}

QARISpecObject_var FatherOf(QARBaseUnknown* object) {
  QARISpecObject_var spec(object);
  return spec ? spec->GetFather() : nullptr;
}

int PositionAmong(const QARIDescendants_var& children, QARBaseUnknown* child) {
  return children && child ? children->GetPosition(child) : 0;
}

QARIMmiPartInfrastructurePreferencesAtt_var Preferences() {
  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  if (FAILED(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                     QARIMmiPartInfrastructurePreferencesAtt::ClassId(),
                                     reinterpret_cast<void**>(&raw))))
    return nullptr;
  return QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
}

// A preference that turns a behaviour on reads 1 or 2.
bool IsOn(int value) { return value == 1 || value == 2; }

bool IsPlacementOn() {
  auto preferences = Preferences();
  int placement = 0;
  if (!preferences || FAILED(preferences->GetPlacement(placement)) || !IsOn(placement)) return false;
  preferences->SetPlacementInUse(true);
  return true;
}

// The keep mode of the shape-design settings, validated and given to the feature when it is on.
int ApplyKeepMode(QARISpecObject* feature) {
  QARZVNSettings* settings = QARZVNSettings::GetZVNSettings();
  const int keepMode = settings ? settings->GetKeepMode() : 0;
  if (keepMode == 0) return 0;
  settings->ValidateKeepMode();
  if (QARIZVNFeatureType_var type(feature); type) type->SetKeepMode(keepMode);
  return keepMode;
}

QARIPrtManagement_var PartManagementOf(QARISpecObject* feature) {
  QARIPrtContainer_var container(feature->GetFeatContainer().get());
  QARIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  return QARIPrtManagement_var(part.get());
}

// The object the feature reads through its shape accessor, or null.
QARISpecObject_var AccessedInput(QARISpecObject* feature) {
  QARIShapeInOutAccess_var access(feature);
  return access ? access->GetInputShape() : nullptr;
}

// The master of slave geometry, or null for an object that is none.
QARISpecObject_var MasterOf(const QARISpecObject_var& object) {
  QARISlaveGeometry_var slave(object.get());
  return slave ? slave->GetMasterElement() : nullptr;
}

void RaiseModifiedNow(QARBaseUnknown* object) {
  if (QARIModelEvents_var events(object); events) {
    auto* event = new QARMuiModifyNow(object);
    events->Dispatch(event);
    event->Release();
  }
  if (QARIRedrawEvent_var redraw(object); redraw) redraw->RaiseRedrawEvent();
}

void WarnInsertionRefused() {
  const QARUnicodeString message =
      QARMsgCatalog::BuildMessage("QARSurfacicUIStateCommand", "WarningValidateInsertInShapeBody", nullptr, 0,
                                  "Feature insertion in\tlinear structure has failed.");
  const QARUnicodeString title =
      QARMsgCatalog::BuildMessage("QARSurfacicUIStateCommand", "Warning", nullptr, 0, "Warning");
  QARApplicationFrame* frame = QARApplicationFrame::GetFrame();
  QARDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (!mainWindow) return;
  auto* box = new QARDlgNotify(mainWindow, "Warning", kInsertionWarningStyle);
  if (!box) return;
  box->DisplayBlocked(message, title);
  box->RequestDelayedDestruction();
}

// Runs work inside a host error block: S_OK when it succeeded, E_FAIL when it failed or raised.
template <class Work>
HRESULT Guarded(Work work) {
  try {
    return SUCCEEDED(work()) ? S_OK : E_FAIL;
  } catch (QARError* error) {
    error->Flush();
    return E_FAIL;
  }
}

HRESULT RemoveFromFather(QARBaseUnknown* object) {
  QARIDescendants_var fatherChildren(FatherOf(object).get());
  return fatherChildren ? fatherChildren->RemoveChild(object) : E_FAIL;
}

// A body of one face.
bool IsSingleFace(const QARBody_var& body) {
  QARListPtrQARCell faces;
  body->GetCells(2, faces);
  return faces.Size() == 1 && faces[1]->IsAKindOf(QARFace::ClassName());
}

// A datum of the dimension of the feature's result (its first domain's), holding a copy of that
// result; null when the feature has none or the factory makes none.
QARISpecObject_var MakeDatumOfResult(const QARIZVNFactory_var& factory, QARISpecObject* feature) {
  const QARIGeometricalElement_var element(feature);
  const QARBody_var copy = QARMfTopoServices::CopyBody(element ? element->GetBodyResult().get() : nullptr);
  const auto domains = copy ? copy->GetDomains() : std::vector<QARHandle<QARDomain>>();
  if (domains.empty()) return nullptr;
  QARISpecObject_var datum;
  switch (domains.front()->GetDimension()) {
    case 0:
      datum = factory->CreatePointDatum();
      break;
    case 1:
      datum = factory->CreateCurveDatum();
      break;
    case 2:
      datum = IsSingleFace(copy) ? factory->CreateFaceDatum() : factory->CreateSurfaceDatum();
      break;
    case 3:
      datum = factory->CreateVolumeDatum();
      break;
    default:
      break;
  }
  if (const QARIGeometricalElement_var result(datum.get()); result) {
    result->ResetResult();
    QARListValQARBaseUnknown_var bodies;
    bodies.Append(QARBaseUnknown_var(copy.get()));
    result->SetResult(bodies);
  }
  return datum;
}

// New datums go in the set, each updated there; the part is told which came first.
void AddDatumsToSet(const QARListValQARISpecObject_var& datums, const QARIDescendants_var& children,
                    const QARIPrtManagement_var& management) {
  for (int i = 1; i <= datums.Size(); ++i) {
    children->AddChild(datums[i]);
    QARXHContext::Guard([&] { datums[i]->Update(); });
  }
  if (management && datums.Size() > 0) management->SetFirstDatum(datums[1]);
}

// The set a feature placed after reference goes in, and the object it goes after there: the
// reference itself when it is a set, else the set above it, past a multi-selection that holds it.
void FindInsertionSet(const QARISpecObject_var& reference, QARIZVNTool_var& set, QARISpecObject_var& target,
                      QARIZVNMultiSel_var& multiSelection) {
  set = QARIZVNTool_var(reference.get());
  target = reference;
  if (set) return;
  if (target) target = FatherOf(target.get());
  multiSelection = QARIZVNMultiSel_var(target.get());
  if (multiSelection) target = FatherOf(target.get());
  set = QARIZVNTool_var(target.get());
}

}  // namespace

HRESULT QAREPrtUIShapeUtilities::ManageFeatureInsertion(QARISpecObject* feature, int created,
                                                        QARISpecObject* givenReference, int modified) {
  if ((created == 0 && modified == 0) || !feature) return E_FAIL;
  // The feature may leave the tree on its way to a datum; this reference keeps it meanwhile.
  const QARISpecObject_var keep(feature);

  // What the user's preferences and settings ask of a new feature.
  bool placement = false;
  int keepMode = 0;
  if (created != 0) {
    placement = IsPlacementOn();
    keepMode = ApplyKeepMode(feature);
  }
  const QARIPrtManagement_var management = PartManagementOf(feature);
  QARGuiBasicUtilitiesServices::ManageAsGroupInput(feature);

  QARISpecObject_var reference;
  QARISpecObject_var replaced;
  FindInsertionInputs(feature, givenReference, reference, replaced);

  // The set it goes in: its reference's when placement is on, else the one that holds it.
  if (!placement) reference = keep;
  QARIZVNTool_var set;
  QARISpecObject_var target;
  QARIZVNMultiSel_var multiSelection;
  FindInsertionSet(reference, set, target, multiSelection);
  const QARIDescendants_var children(set.get());
  // Checked before the datum conversion: that conversion takes the feature out of its father, and
  // a feature with nowhere to go must be left as it was.
  if (!set || !children) return E_FAIL;
  const int position =
      PositionAmong(children, multiSelection ? static_cast<QARBaseUnknown*>(multiSelection.get()) : reference.get());

  const QARListValQARISpecObject_var elements = NewElements(feature, created);
  const QARISpecObject_var& first = elements[1];

  // A datum goes in the set; what moves goes to the target, after its reference.
  const bool hybrid = set->GetImpl(0)->IsAKindOf("HybridBody");
  const int kind = set->GetType();
  const bool datum = IsDatum(first);
  const bool datumReplacement = datum && IsDatum(replaced) && keepMode == 2;
  if (datum) AddDatumsToSet(elements, children, management);

  const bool placedInUnorderedSet = placement && kind != kOrderedSet && !hybrid;
  if (placedInUnorderedSet || datum) {
    const QARISpecObject_var father = FatherOf(first);
    if (father && !IsSame(father, target)) QARSpecMoveToFather(first, "_FtrList", target, "_FtrList");
    if (position != 0) children->AddChild(first, placement ? position + 1 : position);
    RaiseModifiedNow(father);
    if (!IsSame(target, father)) RaiseModifiedNow(target);
  }

  // Ordered sets, hybrid bodies and placed features are checked by the host; a datum may take the
  // place of what it replaces instead.
  const auto replace = [&] {
    QARBaseUnknown_var oldObject(replaced.get());
    QARBaseUnknown_var newObject(first.get());
    ReplaceObject(oldObject, newObject);
    if (datumReplacement) {
      if (replaced) RemoveFromFather(replaced);
    } else if (keepMode == 2) {
      SetHidden(replaced, false);
    }
  };
  if (kind == kOrderedSet || hybrid || placement) {
    if (datum && (placedInUnorderedSet || keepMode == 2)) {
      replace();
      return S_OK;
    }
    const HRESULT checked = QARMecModServices::ValidateInsertInShapeBody(first, replaced);
    if (FAILED(checked)) WarnInsertionRefused();
    return checked;
  }
  if (datum && keepMode == 2) {
    replace();
    return S_OK;
  }
  return E_FAIL;
}

// The input a feature goes after, and the one it stands for: the reference given, else the one its
// input description names (itself for a feature of type 0), else its input or that input's master.
void QAREPrtUIShapeUtilities::FindInsertionInputs(QARISpecObject* feature, QARISpecObject* givenReference,
                                                  QARISpecObject_var& reference, QARISpecObject_var& replaced) {
  if (givenReference) {
    reference = givenReference;
    replaced = givenReference;
  } else if (QARIInputDescription_var description(feature); description) {
    reference = FindReferenceInput(feature);
    if (description->GetFeatureType() == 0)
      reference = feature;
    else
      QARGetModifiedInput(feature, replaced);
  } else {
    reference = AccessedInput(feature);
    if (QARISpecObject_var master = MasterOf(reference); master) {
      reference = master;
      replaced = master;
    }
  }
}

QARListValQARISpecObject_var QAREPrtUIShapeUtilities::NewElements(QARISpecObject* feature, int created) {
  QARListValQARISpecObject_var elements;
  ConvertToDatums(feature, created, elements);
  if (elements.Size() == 0) elements.Append(QARISpecObject_var(feature));
  return elements;
}

HRESULT QAREPrtUIShapeUtilities::ConvertToDatums(QARISpecObject* feature, int created,
                                                 QARListValQARISpecObject_var& datums) {
  if (created == 0) return S_OK;
  const auto preferences = Preferences();
  if (!preferences) return E_FAIL;
  int datumCreation = 0;
  if (FAILED(preferences->GetDatumCreation(datumCreation)) || !IsOn(datumCreation)) return S_OK;
  preferences->SetDatumCreationInUse(true);
  if (!feature || IsSolid(feature)) return E_FAIL;

  HRESULT result = E_FAIL;
  if (const QARIZVNFactory_var factory(feature->GetFeatContainer().get()); factory) {
    if (QARIZVNDatum_var(feature)) {
      factory->CreateDatums(feature, datums, 1);
    } else if (QARISpecObject_var datum = MakeDatumOfResult(factory, feature); datum) {
      datums.Append(datum);
      result = S_OK;
    }
  }
  if (QARIPrtProceduralView_var view(feature); view) result = Guarded([&] { return view->TakeOut(); });
  if (result == S_OK) result = Guarded([&] { return RemoveFromFather(feature); });

  if (QARIInputDescription_var description(feature); description) {
    const QARListValQARBaseUnknown_var inputs = description->GetListOfInputs();
    for (int i = 1; i <= inputs.Size(); ++i) SetHidden(inputs[i].get(), false);
  }
  return result;
}

QARISpecObject_var QAREPrtUIShapeUtilities::FindReferenceInput(QARISpecObject* feature) {
  QARISpecObject_var main;
  QARListValQARBaseUnknown_var inputs;
  if (QARIInputDescription_var description(feature); description && description->GetFeatureType() != 0) {
    QARGetModifiedInput(feature, main);
    inputs = description->GetListOfInputs();
  }
  QARISpecObject_var answer = main;
  if (inputs.Size() == 1 || !IsShape(feature)) return answer;

  const QARIZVNTool_var set(QARMfGraphServices::GetFirstPublicToolFather(main).get());
  if ((set ? set->GetType() : kOrderedSet) != kUnorderedSet) return answer;
  const QARIDescendants_var children(set.get());
  int best = PositionAmong(children, main);
  for (int i = 1; i <= inputs.Size(); ++i) {
    QARBaseUnknown* input = inputs[i].get();
    const QARIZVNTool_var inputSet(QARMfGraphServices::GetFirstPublicToolFather(input).get());
    if (!IsSame(inputSet, set)) continue;
    const int position = PositionAmong(children, input);
    if (position > best) {
      answer = QARISpecObject_var(input);
      best = position;
    }
  }
  return answer;
}

HRESULT QAREPrtUIShapeUtilities::SetShowNoShowForInputs(QARISpecObject* feature, unsigned char show,
                                                        QARBaseUnknown* input) {
  if (!feature) return E_FAIL;
  if (IsSolid(feature)) return S_OK;

  QARListValQARBaseUnknown_var inputs;
  if (input) {
    inputs.Append(QARBaseUnknown_var(input));
  } else if (QARIInputDescription_var description(feature); description) {
    if (description->GetFeatureType() != 0) inputs = description->GetListOfInputs();
  } else if (QARISpecObject_var accessed = AccessedInput(feature); accessed) {
    const QARISpecObject_var master = MasterOf(accessed);
    inputs.Append(QARBaseUnknown_var(master ? master.get() : accessed.get()));
  }

  for (int i = 1; i <= inputs.Size(); ++i) {
    QARBaseUnknown* each = inputs[i].get();
    QARIZVNTool_var set(each);
    if (!set || QARMecModServices::IsPrivateZVNTool(set))
      set = QARIZVNTool_var(QARMfGraphServices::GetFirstPublicToolFather(each).get());
    const int kind = set ? set->GetType() : kUnorderedSet;
    if (kind == kUnorderedSet) SetHidden(each, show == 0);
  }
  return S_OK;
}

int QAREPrtUIShapeUtilities::ReplaceObject(QARBaseUnknown_var& oldObject, QARBaseUnknown_var& newObject, int) {
  if (!oldObject || !newObject) return 0;
  auto replace = QARHandle<QARMcoReplaceObject>::Adopt(new QARMcoReplaceObject(
      oldObject, QARIPartReplaceInverse::ClassId(), QARIPartReplaceAggregate::ClassId(), nullptr));
  replace->NameChildren();
  QARIPathAccess_var access(newObject.get());
  QARPathElement* path = nullptr;
  if (access && SUCCEEDED(access->GetPathElement(&path)) && path) {
    replace->SetForReplacePath(path, 1);
    replace->NumberOfReplacePointingElements(1);
    if (replace->NumberNotReplacedChildren(0) == 0) {
      replace->DoReplace(1);
    } else {
      QARMcoReplaceValuator valuator(replace, 0x20);
      valuator.Run();
    }
    path->Release();
  }
  if (QARIRedrawEvent_var redraw(oldObject.get()); redraw) redraw->RaiseRedrawEvent();
  return 1;
}
