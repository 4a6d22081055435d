// What may be patterned: the rules that turn the selected paths into the items of a new pattern,
// in the part context and in the stacked shape-design context, each refusal shown with its error.
#include <string>

#include "framework/commands/FeatureGeometry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/base/ShapeDesignGeometry.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "patterncreation/QARPrtCreatePatternCommand.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometricalset.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"

namespace {

constexpr const char* kCatalog = "QARPrtErrorMsg";

// The id of a key: 0x20000 and the key's number read as hexadecimal digits.
int IdOf(const std::string& key) {
  const size_t digits = key.find_first_of("0123456789");
  return 0x20000 + (digits == std::string::npos ? 0 : std::stoi(key.substr(digits), nullptr, 16));
}

QARError* PatternError(const char* key) { return new QARPrtPatternInputError(key, IdOf(key), kCatalog); }
QARError* InputError(const char* key) { return new QARPrtInputError(IdOf(key), key, kCatalog); }

// The error naming object by its alias (empty without one).
QARError* Naming(QARError* error, const QARBaseUnknown_var& object) {
  const QARIAlias_var alias(object.get());
  const QARUnicodeString name = alias ? alias->GetAlias() : QARUnicodeString("");
  error->SetNLSParameters(1, &name);
  return error;
}

QARISpecObject_var Found(QARPathElement* path, const char* interfaceName) {
  return path ? QARISpecObject_var(QARBaseUnknown_var::Adopt(path->SearchObject(interfaceName)).get())
              : QARISpecObject_var();
}

bool Same(const QARBaseUnknown* a, const QARBaseUnknown* b) {
  return a && b &&
         QARSpecObject::From(const_cast<QARBaseUnknown*>(a)) == QARSpecObject::From(const_cast<QARBaseUnknown*>(b));
}

bool Passes(HRESULT test) { return test == S_OK; }

// The kinds that may not be patterned among several elements, in the order they are asked.
bool Answers(const QARISpecObject_var& item, const char* interfaceName) {
  QARSpecObject* spec = QARSpecObject::From(item.get());
  QARBaseUnknown* answered = nullptr;
  if (!spec || FAILED(spec->QueryInterface(interfaceName, reinterpret_cast<void**>(&answered))) || !answered)
    return false;
  answered->Release();
  return true;
}

bool IsUnpatternableKind(const QARISpecObject_var& item) {
  static const char* const kinds[] = {"QARIPrtPattern",
                                      "QARIMirror",
                                      "QARIShell",
                                      "QARIZVNTranslate",
                                      "QARIZVNRotate",
                                      "QARIZVNScaling",
                                      "QARIZVNSymmetry",
                                      "QARIZVNAxisToAxis",
                                      "QARIZVNAffinity",
                                      "QARISplit",
                                      "QARIPrtBooleanOperation",
                                      "QARIMechanicalImportInternal",
                                      "QARIOffset",
                                      "QARIClose",
                                      "QARISewing",
                                      "QARIPrtAutoFillet"};
  for (const char* kind : kinds)
    if (Answers(item, kind)) return true;
  return false;
}

}  // namespace

QARListValQARBaseUnknown_var QARPrtCreatePatternCommand::SelectedPaths(QARPathElementAgent* agent) {
  QARListValQARBaseUnknown_var paths;
  if (!agent) return paths;
  if (QARSO* values = agent->GetListOfValues()) {
    for (int k = 1; k <= values->GetSize(); ++k)
      if (dynamic_cast<QARPathElement*>(values->GetElement(k))) paths.Append(QARBaseUnknown_var(values->GetElement(k)));
    return paths;
  }
  if (QARPathElement* value = agent->GetValue()) paths.Append(QARBaseUnknown_var(value));
  return paths;
}

QARISpecObject_var QARPrtCreatePatternCommand::ExtractItem(QARPathElementAgent* agent) {
  const QARListValQARISpecObject_var items = ExtractItemList(agent);
  return items.Size() > 0 ? items[1] : QARISpecObject_var();
}

QARListValQARISpecObject_var QARPrtCreatePatternCommand::ExtractItemList(QARPathElementAgent* agent) {
  if (!QARFrmEditor::GetCurrentEditor() || !agent) return QARListValQARISpecObject_var();
  const QARListValQARBaseUnknown_var paths = SelectedPaths(agent);
  if (paths.Size() == 0) return QARListValQARISpecObject_var();
  // A feature selected twice (by two paths to it) is one item: a pattern repeats each item once.
  const QARListValQARISpecObject_var extracted = info_ ? ExtractInStack(paths) : ExtractInPart(paths);
  QARListValQARISpecObject_var items;
  for (int k = 1; k <= extracted.Size(); ++k)
    if (!items.Locate(extracted[k])) items.Append(extracted[k]);
  return items;
}

QARListValQARISpecObject_var QARPrtCreatePatternCommand::ExtractInPart(const QARListValQARBaseUnknown_var& paths) {
  QARListValQARISpecObject_var items;
  PartSelection selection;
  selection.count = paths.Size();
  const QARIPrtPart_var part = GetPart();
  selection.inWork = part ? part->GetCurrentFeature() : QARISpecObject_var();
  selection.inWorkFather = selection.inWork ? selection.inWork->GetFather() : QARISpecObject_var();
  for (int k = 1; k <= selection.count; ++k) {
    const QARISpecObject_var item = PartItemOf(dynamic_cast<QARPathElement*>(paths[k].get()), selection);
    if (selection.abandoned) {
      EmptyHighlight();
      return QARListValQARISpecObject_var();
    }
    if (item) items.Append(item);
  }
  return CloseInPart(items, selection);
}

QARISpecObject_var QARPrtCreatePatternCommand::PartItemOf(QARPathElement* path, PartSelection& selection) {
  const QARTrace& trace = GetPatternModuleTrace();
  // P1: a body's result, else the geometry on the path. Geometry the path leads to outside a body
  // with a result (a geometrical set's) is looked for too, so that a surface picked anywhere meets
  // the part context's shape rule.
  QARISpecObject_var body = Found(path, QARIMechanicalTool::ClassName());
  const bool bodyHasResult = body && QARIMechanicalTool_var(body)->GetResultFeature();
  QARISpecObject_var geometry;
  if (!bodyHasResult) {
    trace.TraPutLN("from the geometry");
    geometry = Found(path, "QARIGeometricalElement");
  }
  // P2: the feature on the path, unless it is the body itself.
  trace.TraPutLN("un Feature");
  QARISpecObject_var item = geometry;
  if (const QARISpecObject_var feature = Found(path, QARIShapeFeatureProperties::ClassName()))
    item = QARIMechanicalTool_var(feature) ? QARISpecObject_var() : feature;
  const bool instance = item && IsanAuthorizedUDF(item) == S_OK;
  selection.lastWasInstance = instance;
  // P3: a surface or wire picked in the part context, refused once.
  if (const QARIMf3DBehavior_var shape{geometry}; mode_ == 0 && shape && Passes(shape->IsAShape())) {
    if (!selection.shapeRefused) Refuse(new QARPrtFilletInputError(IdOf("PrtFilletInp14"), "PrtFilletInp14", kCatalog));
    selection.shapeRefused = true;
    return QARISpecObject_var();
  }
  // P4: the body itself, whole when it has a result.
  if (!item) {
    trace.TraPutLN("Body case");
    if (bodyHasResult) {
      selection.solidSeen = true;
      return body;
    }
    if (const QARISpecObject_var sketch = Found(path, "QARISketch"))
      Refuse(Naming(InputError("PrtPattInp5"), QARBaseUnknown_var(sketch.get())));
    else
      Refuse(InputError("PrtInp2"));
    return QARISpecObject_var();
  }
  // P5: a deactivated item.
  if (const QARIMechanicalProperties_var properties{item}; properties && properties->IsInactive()) {
    Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
    return QARISpecObject_var();
  }
  const bool single = selection.count == 1 && !instance;
  // P6: one feature that gives no solid; P7 to P9 for several elements or an instance.
  if (single && QARGetShapeClassification(item) == 0) {
    Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
    return QARISpecObject_var();
  }
  if (!single && !KeptAmongSeveral(item, instance, selection)) return QARISpecObject_var();
  if (!StandsInWork(item, selection)) return QARISpecObject_var();
  // P11: a pattern of a list.
  if (const QARIPrtPattern_var pattern{item}; single && pattern && pattern->GetListFlag()) {
    Refuse(InputError("PrtPattInp17"));
    return QARISpecObject_var();
  }
  return item;
}

bool QARPrtCreatePatternCommand::KeptAmongSeveral(const QARISpecObject_var& item, bool instance,
                                                  PartSelection& selection) {
  // P8: kinds that may not be patterned among several elements.
  if (IsUnpatternableKind(item)) {
    Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
    return false;
  }
  if (Answers(item, "QARIRemodixFeature")) {
    Refuse(PatternError("PrtPattInp40"));
    return false;
  }
  // P9: a user-feature instance is patterned alone.
  if (instance && selection.count > 1) {
    Refuse(PatternError("PrtPattInp25"));
    selection.abandoned = true;
    return false;
  }
  if (instance && QARGetShapeClassification(item) == 0) {
    Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
    return false;
  }
  return true;
}

bool QARPrtCreatePatternCommand::StandsInWork(const QARISpecObject_var& item, const PartSelection& selection) {
  // P10: the item lies where the in-work object is, not after it.
  if (!selection.inWork) return true;
  const QARISpecObject_var father = item->GetFather();
  if (!Same(father.get(), selection.inWorkFather.get())) {
    if (Same(father.get(), selection.inWork.get())) return true;
    Refuse(InputError("PrtInp3"));
    return false;
  }
  const QARIDescendants_var children(selection.inWorkFather);
  if (children && children->GetPosition(item.get()) > children->GetPosition(selection.inWork.get())) {
    Refuse(InputError("PrtInp4"));
    return false;
  }
  return true;
}

QARListValQARISpecObject_var QARPrtCreatePatternCommand::CloseInPart(QARListValQARISpecObject_var items,
                                                                     PartSelection& selection) {
  if (selection.count > 1 || selection.lastWasInstance) {
    // P12: a solid among several items, and no body among others.
    for (int k = 1; k <= items.Size(); ++k) {
      if (QARGetShapeClassification(items[k]) != 1) continue;
      selection.solidSeen = true;
      if (items.Size() > 1 && QARIMechanicalTool_var(items[k])) {
        Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(items[k].get())));
        items = QARListValQARISpecObject_var();
        break;
      }
    }
    if (!selection.solidSeen) {
      Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var()));
      items = QARListValQARISpecObject_var();
    }
  }
  // P13: several items that may not be moved together, asked once a command.
  if (items.Size() > 1 && !selection.lastWasInstance && !warningPending_ &&
      !QARPrtMoveValidityServices::CheckInputValidity(items, QARISpecObject_var())) {
    const QARUnicodeString message = QARMsgCatalog::BuildMessage("QARPrtCreatePatternCommand", "WarningMsg");
    warningPending_ = 1;
    if (ManageWarningMessageYesNoPanel("QARPrtWarningPanel", message) != 3) {
      cancelAgent_->Accept();
      warningPending_ = 0;
    }
  }
  // P14: more than one user-feature instance.
  int instances = 0;
  for (int k = 1; k <= items.Size(); ++k)
    if (IsanAuthorizedUDF(items[k]) == S_OK) ++instances;
  if (items.Size() > 1 && instances > 1) {
    Refuse(PatternError("PrtPattInp25"));
    EmptyHighlight();
    return QARListValQARISpecObject_var();
  }
  return items;
}

QARListValQARISpecObject_var QARPrtCreatePatternCommand::ExtractInStack(const QARListValQARBaseUnknown_var& paths) {
  QARListValQARISpecObject_var items;
  const int count = paths.Size();
  const QARIPrtPart_var part = GetPart();
  bool userFeatureSeen = false;
  for (int k = 1; k <= count; ++k) {
    // S1: the geometry on the path.
    const QARISpecObject_var item = Found(dynamic_cast<QARPathElement*>(paths[k].get()), "QARIGeometricalElement");
    QARISpecObject_var inWork = part ? part->GetCurrentFeature() : QARISpecObject_var();
    bool inError = !item || !StackItemKept(item, count, inWork);
    if (!inError) items.Append(item);
    // S8: a single user-feature instance, and an item after the in-work object.
    if (items.Size() == 1 && IsanAuthorizedUDF(items[1]) == S_OK) userFeatureSeen = true;
    const QARISpecObject_var father = item ? item->GetFather() : QARISpecObject_var();
    const QARISpecObject_var inWorkFather = inWork ? inWork->GetFather() : QARISpecObject_var();
    const QARIDescendants_var children(father);
    if (item && inWorkFather && Same(inWorkFather.get(), father.get()) && mode_ != 1 && children &&
        children->GetPosition(item.get()) > children->GetPosition(inWork.get())) {
      Refuse(InputError("PrtInp4"));
      items = QARListValQARISpecObject_var();
      inError = true;
    }
    if (inError) EmptyHighlight();
  }
  // S9: a mixed list, or a user-feature instance.
  if (items.Size() > 1 || userFeatureSeen) {
    const bool mixed = !QARPrtPatternServices::IsNotAMixedWNBList(items);
    if (mixed || userFeatureSeen) {
      Refuse(mixed ? PatternError("PrtPattInp27") : PatternError("PrtInt2"));
      items = QARListValQARISpecObject_var();
      EmptyHighlight();
    }
  }
  return items;
}

bool QARPrtCreatePatternCommand::StackItemKept(const QARISpecObject_var& item, int count, QARISpecObject_var& inWork) {
  const QARIMf3DBehavior_var behavior(item);
  const bool volume = FeatureIsVolume(item.get());
  // S2 to S4: an axis system, a solid, a shape-design pattern that is no volume.
  if (QARIMf3DAxisSystem_var(item)) {
    Refuse(InputError("PrtPattInp20"));
    return false;
  }
  if (behavior && Passes(behavior->IsASolid())) {
    Refuse(InputError("PrtPattInp16"));
    return false;
  }
  if (QARIPattern_var(item) && !volume) {
    Refuse(PatternError("PrtPattInp15"));
    return false;
  }
  if (volume) return VolumeStandsInWork(item, inWork);
  // S7: among several elements, only shape-design geometry.
  if (count > 1 && !IsShapeDesignGeometry(item.get())) {
    Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
    return false;
  }
  return true;
}

bool QARPrtCreatePatternCommand::VolumeStandsInWork(const QARISpecObject_var& item, QARISpecObject_var& inWork) {
  const QARIPrtPart_var part = GetPart();
  // S5: a volume goes into the part's last geometrical set when the user works in a body.
  const QARISpecObject_var inWorkFather = inWork ? inWork->GetFather() : QARISpecObject_var();
  if (part && (QARIMechanicalTool_var(inWork) || QARIMechanicalTool_var(inWorkFather))) {
    QARListValQARISpecObject_var sets;
    if (const QARIDescendants_var all{part}) all->GetAllChildren(QARIZVNTool::ClassName(), sets);
    if (sets.Size() > 0) {
      part->SetCurrentFeature(sets[sets.Size()]);
      inWork = part->GetCurrentFeature();
    }
  }
  // S6: the volume's set is where the user works.
  const QARISpecObject_var father = item->GetFather();
  const QARIZVNTool_var set(father);
  const QARISpecObject_var owner = set && set->GetType() == 1
                                       ? (QARIZVNTool_var(inWork) ? inWork : (inWork ? inWork->GetFather() : nullptr))
                                       : inWork;
  if (Same(owner.get(), father.get())) return true;
  Refuse(InputError("PrtInp3"));
  return false;
}

bool QARPrtCreatePatternCommand::_IsASolidItem(QARDialogAgent*, void*) {
  const QARListValQARBaseUnknown_var paths = SelectedPaths(itemAgent_);
  if (paths.Size() == 0) return false;
  int features = 0;
  int bodies = 0;
  for (int k = 1; k <= paths.Size(); ++k) {
    auto* path = dynamic_cast<QARPathElement*>(paths[k].get());
    if (Found(path, QARIShapeFeatureProperties::ClassName()) &&
        !QARIMechanicalTool_var(Found(path, QARIShapeFeatureProperties::ClassName())))
      ++features;
    else if (Found(path, QARIMechanicalTool::ClassName()))
      ++bodies;
    else
      return false;
  }
  // Features only, or one single body.
  return (features >= 1 && bodies == 0) || (bodies == 1 && features == 0);
}
