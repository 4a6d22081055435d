// What may be patterned: the rules that turn the selected paths into the items of a new pattern,
// in the part context and in the stacked shape-design context, each refusal shown with its error.
#include <string>

#include "framework/panels/QARPrtMessagePanels.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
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
  return info_ ? ExtractInStack(paths) : ExtractInPart(paths);
}

QARListValQARISpecObject_var QARPrtCreatePatternCommand::ExtractInPart(const QARListValQARBaseUnknown_var& paths) {
  const QARTrace& trace = GetPatternModuleTrace();
  QARListValQARISpecObject_var items;
  const int count = paths.Size();
  const QARIPrtPart_var part = GetPart();
  const QARISpecObject_var inWork = part ? part->GetCurrentFeature() : QARISpecObject_var();
  const QARISpecObject_var inWorkFather = inWork ? inWork->GetFather() : QARISpecObject_var();
  bool shapeRefused = false;
  bool solidSeen = false;
  bool lastWasInstance = false;
  for (int k = 1; k <= count; ++k) {
    auto* path = dynamic_cast<QARPathElement*>(paths[k].get());
    // P1: a body's result, else the geometry on the path.
    const QARISpecObject_var body = Found(path, QARIMechanicalTool::ClassName());
    // Geometry the path leads to outside a body with a result (a geometrical set's) is looked
    // for too, so that a surface picked anywhere meets the part context's shape rule.
    QARISpecObject_var geometry;
    if (!body || !QARIMechanicalTool_var(body)->GetResultFeature()) {
      trace.TraPutLN("from the geometry");
      geometry = Found(path, "QARIGeometricalElement");
    }
    // P2: the feature on the path, unless it is the body itself.
    trace.TraPutLN("un Feature");
    QARISpecObject_var item;
    if (const QARISpecObject_var feature = Found(path, QARIShapeFeatureProperties::ClassName()))
      item = QARIMechanicalTool_var(feature) ? QARISpecObject_var() : feature;
    else
      item = geometry;
    const bool instance = item && IsanAuthorizedUDF(item) == S_OK;
    lastWasInstance = instance;
    // P3: a surface or wire picked in the part context.
    const QARIMf3DBehavior_var geometryBehavior(geometry);
    if (mode_ == 0 && geometry && geometryBehavior && Passes(geometryBehavior->IsAShape())) {
      if (!shapeRefused) Refuse(new QARPrtFilletInputError(IdOf("PrtFilletInp14"), "PrtFilletInp14", kCatalog));
      shapeRefused = true;
      continue;
    }
    // P4: the body itself.
    if (!item) {
      trace.TraPutLN("Body case");
      if (body && QARIMechanicalTool_var(body)->GetResultFeature()) {
        items.Append(body);
        solidSeen = true;
        continue;
      }
      if (const QARISpecObject_var sketch = Found(path, "QARISketch"))
        Refuse(Naming(InputError("PrtPattInp5"), QARBaseUnknown_var(sketch.get())));
      else
        Refuse(InputError("PrtInp2"));
      continue;
    }
    // P5: a deactivated item.
    if (const QARIMechanicalProperties_var properties{item}; properties && properties->IsInactive()) {
      Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
      continue;
    }
    const bool single = count == 1 && !instance;
    if (single) {
      // P6: one feature that gives no solid.
      if (QARGetShapeClassification(item) == 0) {
        Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
        continue;
      }
    } else {
      // P8: kinds that may not be patterned among several elements.
      if (IsUnpatternableKind(item)) {
        Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
        continue;
      }
      if (Answers(item, "QARIRemodixFeature")) {
        Refuse(PatternError("PrtPattInp40"));
        continue;
      }
      // P9: a user-feature instance.
      if (instance && count > 1) {
        Refuse(PatternError("PrtPattInp25"));
        EmptyHighlight();
        return QARListValQARISpecObject_var();
      }
      if (instance && QARGetShapeClassification(item) == 0) {
        Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
        continue;
      }
    }
    // P10: the item stands where the in-work object can see it.
    if (inWork) {
      const QARISpecObject_var father = item->GetFather();
      if (!Same(father.get(), inWorkFather.get())) {
        if (!Same(father.get(), inWork.get())) {
          Refuse(InputError("PrtInp3"));
          continue;
        }
      } else if (const QARIDescendants_var children{inWorkFather};
                 children && children->GetPosition(item.get()) > children->GetPosition(inWork.get())) {
        Refuse(InputError("PrtInp4"));
        continue;
      }
    }
    // P11: a pattern of a list.
    if (single)
      if (const QARIPrtPattern_var pattern{item}; pattern && pattern->GetListFlag()) {
        Refuse(InputError("PrtPattInp17"));
        continue;
      }
    items.Append(item);
  }

  if (count > 1 || lastWasInstance) {
    // P12: a solid among several items, and no body among others.
    for (int k = 1; k <= items.Size(); ++k) {
      if (QARGetShapeClassification(items[k]) != 1) continue;
      solidSeen = true;
      if (items.Size() > 1 && QARIMechanicalTool_var(items[k])) {
        Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(items[k].get())));
        items = QARListValQARISpecObject_var();
        break;
      }
    }
    if (!solidSeen) {
      Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var()));
      items = QARListValQARISpecObject_var();
    }
  }
  // P13: several items that may not be moved together, asked once a command.
  if (items.Size() > 1 && !lastWasInstance && !warningPending_ &&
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
    auto* path = dynamic_cast<QARPathElement*>(paths[k].get());
    // S1: the geometry on the path and what it is.
    const QARISpecObject_var item = Found(path, "QARIGeometricalElement");
    QARISpecObject_var inWork = part ? part->GetCurrentFeature() : QARISpecObject_var();
    const QARISpecObject_var father = item ? item->GetFather() : QARISpecObject_var();
    const QARIZVNTool_var set(father);
    const int setType = set ? set->GetType() : 0;
    const QARIMf3DBehavior_var behavior(item);
    const QARIMf3DBehavior2_var behavior2(item);
    const bool solid = behavior && Passes(behavior->IsASolid());
    const bool volume = behavior2 && Passes(behavior2->IsAVolume());
    const QARSpecObject* spec = QARSpecObject::From(item.get());
    const bool geometry = spec && spec->GetLateTypeMeta()->IsAKindOf("ZVNGeom");
    bool inError = false;
    if (!item) {
      inError = true;
    } else if (QARIMf3DAxisSystem_var(item)) {
      // S2
      Refuse(InputError("PrtPattInp20"));
      inError = true;
    } else if (solid) {
      // S3
      Refuse(InputError("PrtPattInp16"));
      inError = true;
    } else if (QARIPattern_var(item) && !volume) {
      // S4
      Refuse(PatternError("PrtPattInp15"));
      inError = true;
    } else if (volume) {
      // S5: a volume goes into the part's last geometrical set when the user works in a body.
      const QARISpecObject_var inWorkFather = inWork ? inWork->GetFather() : QARISpecObject_var();
      if (QARIMechanicalTool_var(inWork) || QARIMechanicalTool_var(inWorkFather)) {
        QARListValQARISpecObject_var sets;
        if (const QARIDescendants_var all{part}) all->GetAllChildren(QARIZVNTool::ClassName(), sets);
        if (sets.Size() > 0) {
          part->SetCurrentFeature(sets[sets.Size()]);
          inWork = part->GetCurrentFeature();
        }
      }
      // S6: the volume's set is where the user works.
      const QARISpecObject_var owner =
          setType == 1 ? (QARIZVNTool_var(inWork) ? inWork : (inWork ? inWork->GetFather() : QARISpecObject_var()))
                       : inWork;
      if (Same(owner.get(), father.get())) {
        items.Append(item);
      } else {
        Refuse(InputError("PrtInp3"));
        inError = true;
      }
    } else if (count > 1 && !geometry) {
      // S7
      Refuse(Naming(PatternError("PrtPattInp5"), QARBaseUnknown_var(item.get())));
      inError = true;
    } else {
      items.Append(item);
    }
    // S8
    if (items.Size() == 1 && IsanAuthorizedUDF(items[1]) == S_OK) userFeatureSeen = true;
    const QARISpecObject_var inWorkFather = inWork ? inWork->GetFather() : QARISpecObject_var();
    if (item && inWorkFather && Same(inWorkFather.get(), father.get()) && mode_ != 1)
      if (const QARIDescendants_var children{father};
          children && children->GetPosition(item.get()) > children->GetPosition(inWork.get())) {
        Refuse(InputError("PrtInp4"));
        items = QARListValQARISpecObject_var();
        inError = true;
      }
    if (inError) EmptyHighlight();
  }
  // S9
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
