#include "ReplayFingerprint.h"

#include <regex>
#include <sstream>
#include <vector>

#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace robustness {
namespace {

// An object of the fingerprint: its indentation and late type, for a revolution whether its
// definition command follows the limits' kinds, for an automatic fillet whether it was made in
// the shape context.
struct Owner {
  size_t indent;
  std::string type;
  bool kindsFollowed = false;
  bool shapeContext = false;
};

bool IsRevolution(const std::string& type) { return type == "Shaft" || type == "Groove"; }

// Whether the attribute key of owner (its father above) is one a replay does not rebuild.
bool Unjournaled(const std::string& key, const std::string& value, const Owner& owner, const Owner* father,
                 bool profileDefined) {
  // A profile edited by another command's OK on the way changes the elements and the inputs
  // that command's own journal holds, not the one replayed; so does the mark of a sketch it took
  // out of the profile.
  if ((key == "Elements" && owner.type == "Profile") || key == "Inputs" || key == "_OutOfProfile")
    return profileDefined;
  if ((key == "Reversed" || key == "Inactive" || key == "Circle" || key == "ConicMode") && value == "0") return true;
  // An edge fillet's cliff-edge modes and trim ribbon are journaled as they change; a mode
  // written 0 reads as one never written.
  if ((key == "ImplicitMode" || key == "SharpEdgeRemoval" || key == "TrimRibbon") && value == "0") return true;
  // An emptied list holds what no list holds.
  if (value == "[]") return true;
  if (key == "OuterSide") return true;
  // The part's current feature when it is a defeaturing, which no macro line makes.
  if (key == "_CurrentFeature" && value.rfind("Defeaturing.", 0) == 0) return true;
  // In the shape context no entry journals an automatic fillet's same-radius flag, nor the
  // material side its arrow inverts while the rounds have their own radius.
  if ((key == "SameRadius" || key == "MaterialSide") && owner.type == "AutoFillet") return owner.shapeContext;
  if (key == "Reversed" && owner.type == "RevolAxis") return true;
  if (key == "LimitType" && owner.type == "AngularLimit") return !(father && father->kindsFollowed);
  if (key == "Vector" && owner.type == "PrismDirection") return true;
  if (owner.type == "Chamfer" && (key == "Extremities" || key == "SymmetricExtent" || key == "TrimSupport" ||
                                  key == "CornerCap" || key == "HoldCurves"))
    return true;
  // A radius kind written 0 is the constant radius a fillet has without one.
  if ((owner.type == "ConstRadEdgeFillet" || owner.type == "VarRadEdgeFillet") &&
      (key == "RadiusType" || key == "VariationType") && value == "0")
    return true;
  // A pattern site's states 3 (simplified away) and 5 (left out by a stagger) are the host's own,
  // which the refresh of the pattern's instances gives again: no entry journals them.
  if (owner.type == "PatternSite" && key.rfind("State.", 0) == 0 && (value == "3" || value == "5")) return true;
  // A constant-radius fillet journals no imposed point: only a variable radius answers its points.
  if (owner.type == "ConstRadEdgeFillet" && (key == "VariationPoints" || key == "VariationValues")) return true;
  return false;
}

// Whether the object last opened lies in what no macro line rebuilds: a dimension a command made to
// show a value, or the imposed point of a constant-radius fillet.
bool Unrebuilt(const std::vector<Owner>& owners) {
  for (size_t i = 0; i < owners.size(); ++i) {
    if (owners[i].type == "DimCst") return true;
    // A defeaturing and its filters: its commands write nothing to the journal.
    if (owners[i].type == "Defeaturing") return true;
    // The point a constant-radius fillet was given, which no entry journals.
    if (owners[i].type == "PointOnEdge" && i > 0 && owners[i - 1].type == "ConstRadEdgeFillet") return true;
  }
  return false;
}

}  // namespace

// The line with each name replaced by the name it had, whole names only ("Pad.2" not in "Pad.21").
std::string Renamed(const std::string& line, const std::vector<std::pair<std::string, std::string>>& made) {
  static const std::regex name(R"([A-Za-z_][A-Za-z0-9_]*\.[0-9]+)");
  std::string renamed;
  auto last = line.cbegin();
  for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it) {
    renamed.append(last, line.cbegin() + it->position());
    std::string found = it->str();
    for (const auto& [recorded, replayed] : made)
      if (found == replayed) {
        found = recorded;
        break;
      }
    renamed += found;
    last = line.cbegin() + it->position() + it->length();
  }
  return renamed.append(last, line.cend());
}

std::string ReplayFingerprint(QARBaseUnknown* part, bool updateStopped,
                              const std::vector<std::pair<std::string, std::string>>& made, bool profileDefined) {
  static const std::regex access(" access -?[0-9]+");
  static const std::regex header(R"(^( *)(.*) \[([A-Za-z0-9_]+)\] (.*)$)");
  // Keys may be dotted, as a pattern site's states are ("State.2.1").
  static const std::regex attribute(R"(^( *)([A-Za-z0-9_.]+) = (.*)$)");
  static const std::regex range(" range [^ ]+");
  std::istringstream in(QARModelFingerprintWithoutDisplay(part));
  std::ostringstream out;
  std::vector<Owner> owners;
  for (std::string line; std::getline(in, line);) {
    line = Renamed(std::regex_replace(line, access, ""), made);
    std::smatch match;
    if (std::regex_match(line, match, attribute)) {
      const size_t indent = static_cast<size_t>(match.length(1));
      while (!owners.empty() && owners.back().indent + 2 > indent) owners.pop_back();
      if (!owners.empty()) {
        Owner& owner = owners.back();
        const Owner* father = owners.size() > 1 ? &owners[owners.size() - 2] : nullptr;
        if (IsRevolution(owner.type) && match[2] == "UpToCapable")
          owner.kindsFollowed = prt_revol_upto != 0 && match[3] != "0";
        if (owner.type == "AutoFillet" && match[2] == "ContextType") owner.shapeContext = match[3] == "1";
        if (Unjournaled(match[2], match[3], owner, father, profileDefined)) continue;
        if (Unrebuilt(owners)) continue;
        // The range the blend's setback editor gives the distance it shows is the editor's, which
        // no macro line sets. So is the range a circular pattern's panels give the item's rows: up
        // to their counts. (Both are read before the line is rewritten: the match points into it.)
        const bool editorsRange =
            (match[2] == "Distance" && (owner.type == "SetBack" || owner.type == "PointOnEdge")) ||
            ((match[2] == "Row1" || match[2] == "Row2") && owner.type == "CircPattern");
        if (editorsRange) line = std::regex_replace(line, range, "");
      }
    } else if (std::regex_match(line, match, header)) {
      const size_t indent = static_cast<size_t>(match.length(1));
      while (!owners.empty() && owners.back().indent >= indent) owners.pop_back();
      owners.push_back({indent, match[3]});
      if (Unrebuilt(owners)) continue;
      // A profile edited by another command's OK on the way needs its update as that edition
      // left it, which the replay does not make either.
      // A geometrical set has no result of its own: the extraction that makes one builds what it
      // puts in it, the replay's closing update of the part builds the set too.
      if (updateStopped || (profileDefined && match[3] == "Profile") || match[3] == "GeometricalSet" ||
          match[3] == "OrderedGeometricalSet")
        line = std::string(match[1]) + std::string(match[2]) + " [" + std::string(match[3]) + "]";
    }
    out << line << "\n";
  }
  return out.str();
}

}  // namespace robustness
