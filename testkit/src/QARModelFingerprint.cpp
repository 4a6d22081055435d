// The model fingerprint: the part's tree, depth first, one object per line with its late type and
// update state, then its attributes sorted by key, then the current feature and in-work object.
#include "testkit/QARModelFingerprint.h"

#include <cstdio>
#include <sstream>

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/knowledge.h"

namespace {

// A cell gives its own label; another object is tried as an access to a cell. The question mark
// stands for an object that leads to no cell.
std::string labelOf(QARBaseUnknown* edge) {
  if (auto* cell = dynamic_cast<QARCell*>(edge)) return cell->GetLabel();
  const QARIBRepAccess_var access(edge);
  return access && access->GetCell() ? access->GetCell()->GetLabel() : "?";
}

// A profile's sub-element is named after the edge it was made of; the edges it designates now,
// its own and those grouped with it, are what a replay must give it again. One that holds just
// the edge it was made of reads as its name alone.
std::string edgesOf(const QARSpecObject& spec) {
  if (!spec.GetOwnAttributes().contains("Members") ||
      (spec.GetObjectList("Members").empty() && spec.GetObjectList("Cells").size() == 1))
    return "";
  // With edges A and B under Cells and none under Members the text is " (edges Cells [A, B]
  // Members [])".
  std::string text = " (edges";
  for (const char* key : {"Cells", "Members"}) {
    text += std::string(" ") + key + " [";
    const QARSpecObjectList edges = spec.GetObjectList(key);
    for (size_t i = 0; i < edges.size(); ++i) text += (i ? ", " : "") + labelOf(edges[i].get());
    text += "]";
  }
  return text + ")";
}

// Describes an object by name, type or counts and never by address, so that two scenes built
// separately can give the same text. It does not walk into the object's own attributes, so objects
// that refer to each other cause no endless recursion.
std::string nameOf(QARBaseUnknown* object) {
  if (!object) return "null";
  if (QARSpecObject* spec = QARSpecObject::From(object)) return spec->GetName().str() + edgesOf(*spec);
  if (auto* parm = dynamic_cast<QARQvoParm*>(object)) {
    std::string text = "parameter " + parm->GetName().str() + " = " + parm->Show().str();
    text += parm->IsReadOnly() ? " read-only" : "";
    text += " access " + std::to_string(parm->GetUserAccessMode());
    if (QARIParmManipulator_var range = parm->GetManipulator()) {
      double low = 0, high = 0;
      int lowKind = 0, highKind = 0;
      range->GetRange(low, lowKind, high, highKind);
      char buffer[96];
      // Each bound is followed by its kind: 0 of kind 1 up to 100 of kind 0 reads " range
      // 0/1..100/0".
      std::snprintf(buffer, sizeof buffer, " range %g/%d..%g/%d", low, lowKind, high, highKind);
      text += buffer;
    }
    return text;
  }
  // A body is summed up by its counts, so a change of shape that keeps the numbers of vertices,
  // edges and faces does not show here.
  if (auto* body = dynamic_cast<QARBody*>(object))
    return "body of " + std::to_string(body->GetVertices().size()) + " vertices, " +
           std::to_string(body->GetEdges().size()) + " edges, " + std::to_string(body->GetFaces().size()) + " faces";
  if (auto* cell = dynamic_cast<QARCell*>(object)) return std::string(cell->IsA()) + " " + cell->GetLabel();
  return object->IsA();
}

std::string valueOf(const QARSpecAttrValue& value) {
  char buffer[64];
  switch (QARKindOf(value)) {
    case QARAttrKindInteger:
      return std::to_string(std::get<int>(value));
    case QARAttrKindDouble:
      // Seventeen significant digits tell any two different doubles apart, so even a change in the
      // last bit shows; 0.1 reads 0.10000000000000001.
      std::snprintf(buffer, sizeof buffer, "%.17g", std::get<double>(value));
      return buffer;
    case QARAttrKindString:
      return "\"" + std::get<QARUnicodeString>(value).str() + "\"";
    case QARAttrKindObject:
      return nameOf(std::get<QARBaseUnknown_var>(value).get());
    case QARAttrKindObjectList: {
      std::string text = "[";
      // A size above 1 means that something already follows the opening bracket, and so a comma is
      // due.
      for (const auto& o : std::get<QARSpecObjectList>(value)) text += (text.size() > 1 ? ", " : "") + nameOf(o.get());
      return text + "]";
    }
    case QARAttrKindDoubleList: {
      std::string text = "(";
      for (double d : std::get<std::vector<double>>(value)) {
        std::snprintf(buffer, sizeof buffer, "%.17g", d);
        text += (text.size() > 1 ? ", " : "") + std::string(buffer);
      }
      return text + ")";
    }
    default:
      return "?";
  }
}

// The graphic properties a part keeps among its attributes.
bool IsDisplayAttribute(const std::string& key) {
  return key == "_ShowAttr" || key == "_Color" || key.starts_with("_VisProperties");
}

// Writes one object and then calls itself for its children, one level deeper. Two spaces go to a
// level, so an object at depth 3 starts after six spaces and its attributes after eight.
void picture(QARSpecObject* object, int depth, bool withDisplay, std::ostringstream& out) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  out << indent << object->GetName().str() << " [" << object->IsA() << "] ";
  // An update error takes the place of the up-to-date state, and its diagnostic is part of the
  // text: the same feature failing with another message gives another fingerprint.
  if (QARMfErrUpdate* error = object->GetUpdateError())
    out << "in error: " << error->GetDiagnostic().str();
  else
    out << (object->IsSelfUpToDate() ? "up to date" : "needs update");
  out << "\n";
  for (const auto& [key, value] : object->GetOwnAttributes()) {
    // A pattern site's table reads as one line a state.
    const auto* held = std::get_if<QARBaseUnknown_var>(&value);
    if (const auto* states = held ? dynamic_cast<const QARPatternSiteStates*>(held->get()) : nullptr) {
      // The states are written out one by one, so changing a single site alters the fingerprint.
      // This branch comes before the display test and applies to both fingerprints.
      states->ForEach(
          [&](int i, int j, int state) { out << indent << "  State." << i << "." << j << " = " << state << "\n"; });
    } else if (withDisplay || !IsDisplayAttribute(key)) {
      out << indent << "  " << key << " = " << valueOf(value) << "\n";
    }
  }
  // Children keep their order in the father, so moving one changes the fingerprint even if its
  // content stays the same.
  for (const auto& child : object->GetChildren()) picture(child.get(), depth + 1, withDisplay, out);
}

std::string fingerprint(QARBaseUnknown* part, bool withDisplay) {
  QARSpecObject* root = QARSpecObject::From(part);
  // Two inputs that are not spec objects both give this text and so compare as equal.
  if (!root) return "no part";
  std::ostringstream out;
  picture(root, 0, withDisplay, out);
  // A root without the part interface ends with its tree; for a part, an unset current feature or
  // in-work object reads "null".
  if (QARIPrtPart_var prtPart = QARIPrtPart_var(root)) {
    out << "current feature: " << nameOf(prtPart->GetCurrentFeature().get()) << "\n";
    out << "in-work object: " << nameOf(prtPart->GetInWorkObject().get()) << "\n";
  }
  return out.str();
}

}  // namespace

std::string QARModelFingerprint(QARBaseUnknown* part) { return fingerprint(part, true); }

// Leaves out the attributes that IsDisplayAttribute picks, for comparisons where a differing
// graphic property must not count.
std::string QARModelFingerprintWithoutDisplay(QARBaseUnknown* part) { return fingerprint(part, false); }
