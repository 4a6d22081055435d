#include "ReplayFingerprint.h"

#include <optional>
#include <sstream>
#include <vector>

#include "qar/settings.h"
#include "testkit/QARModelFingerprint.h"

namespace robustness {
namespace {

// An object of the fingerprint: its indentation and late type, for a revolution whether its
// definition command follows the limits' kinds.
struct Owner {
  size_t indent;
  std::string type;
  bool kindsFollowed = false;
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
  if ((key == "Reversed" || key == "Inactive" || key == "Circle" || key == "ConicMode" || key == "UpdateStatus") &&
      value == "0")
    return true;
  // An edge fillet's cliff-edge modes and trim ribbon are journaled as they change; a mode
  // written 0 reads as one never written.
  if ((key == "ImplicitMode" || key == "SharpEdgeRemoval" || key == "TrimRibbon") && value == "0") return true;
  // An emptied list holds what no list holds.
  if (value == "[]") return true;
  if (key == "OuterSide") return true;
  if (key == "Reversed" && owner.type == "RevolAxis") return true;
  if (key == "LimitType" && owner.type == "AngularLimit") return !(father && father->kindsFollowed);
  if (key == "Vector" && owner.type == "PrismDirection") return true;
  // A radius kind written 0 is the constant radius a fillet has without one.
  if ((owner.type == "ConstRadEdgeFillet" || owner.type == "VarRadEdgeFillet") &&
      (key == "RadiusType" || key == "VariationType") && value == "0")
    return true;
  // A pattern site's states 3 (simplified away) and 5 (left out by a stagger) are the host's own,
  // which the refresh of the pattern's instances gives again: no entry journals them.
  if (owner.type == "PatternSite" && key.rfind("State.", 0) == 0 && (value == "3" || value == "5")) return true;
  return false;
}

// Whether the object last opened lies in what no macro line rebuilds: a dimension a command made to
// show a value.
bool Unrebuilt(const std::vector<Owner>& owners) {
  for (const Owner& owner : owners)
    if (owner.type == "DimCst") return true;
  return false;
}

// The fingerprint is read line by line for every replayed sequence: its lines are taken apart by
// hand, as a regular expression engine took most of a robustness run to do it.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }
bool IsKeyChar(char c) { return IsNameChar(c) || c == '.'; }
bool IsNotSpace(char c) { return c != ' '; }

// The end of the run of characters from at that keep accepts (at itself when it accepts none).
size_t RunEnd(const std::string& text, size_t at, bool (*keep)(char)) {
  while (at < text.size() && keep(text[at])) ++at;
  return at;
}

// The end of " access N" (N an integer, maybe negative) whose value starts at at, or npos.
size_t AccessValueEnd(const std::string& line, size_t at) {
  if (at + 1 < line.size() && line[at] == '-' && IsDigit(line[at + 1])) return RunEnd(line, at + 1, IsDigit);
  return at < line.size() && IsDigit(line[at]) ? RunEnd(line, at, IsDigit) : std::string::npos;
}

// The end of " range R" (R anything up to a space) whose value starts at at, or npos.
size_t RangeValueEnd(const std::string& line, size_t at) {
  return at < line.size() && IsNotSpace(line[at]) ? RunEnd(line, at, IsNotSpace) : std::string::npos;
}

// The line without each word that a value follows, with its value (valueEnd: where the value
// starting at a position ends, npos when none starts there).
std::string WithoutWordsAndValues(const std::string& line, const std::string& word,
                                  size_t (*valueEnd)(const std::string&, size_t)) {
  std::string kept;
  size_t from = 0;
  for (size_t at = line.find(word); at != std::string::npos;) {
    const size_t end = valueEnd(line, at + word.size());
    if (end == std::string::npos) {
      at = line.find(word, at + 1);
      continue;
    }
    kept.append(line, from, at - from);
    from = end;
    at = line.find(word, end);
  }
  return kept.append(line, from, std::string::npos);
}

// A line "<indent><key> = <value>", the key of letters, digits, underscores and dots (dotted, as a
// pattern site's states are: "State.2.1").
struct Attribute {
  size_t indent;
  std::string key;
  std::string value;
};

std::optional<Attribute> AttributeOf(const std::string& line) {
  const size_t indent = RunEnd(line, 0, [](char c) { return c == ' '; });
  const size_t keyEnd = RunEnd(line, indent, IsKeyChar);
  if (keyEnd == indent || line.compare(keyEnd, 3, " = ") != 0) return std::nullopt;
  return Attribute{indent, line.substr(indent, keyEnd - indent), line.substr(keyEnd + 3)};
}

// A line "<indent><name> [<type>] <state>": the last " [<type>] " of the line closes the name.
struct Header {
  size_t indent;
  std::string name;
  std::string type;
};

// Where " [<type>] " starts at or after from, the last of the line, or npos.
size_t LastTypeMark(const std::string& line, size_t from) {
  for (size_t at = line.rfind(" [");; at = line.rfind(" [", at - 1)) {
    if (at == std::string::npos || at < from) return std::string::npos;
    const size_t typeEnd = RunEnd(line, at + 2, IsNameChar);
    if (typeEnd > at + 2 && line.compare(typeEnd, 2, "] ") == 0) return at;
    if (at == 0) return std::string::npos;
  }
}

std::optional<Header> HeaderOf(const std::string& line) {
  // The indentation gives spaces back to the name when the mark starts within it.
  for (size_t indent = RunEnd(line, 0, [](char c) { return c == ' '; });; --indent) {
    const size_t mark = LastTypeMark(line, indent);
    if (mark != std::string::npos) {
      const size_t typeEnd = RunEnd(line, mark + 2, IsNameChar);
      return Header{indent, line.substr(indent, mark - indent), line.substr(mark + 2, typeEnd - mark - 2)};
    }
    if (indent == 0) return std::nullopt;
  }
}

}  // namespace

// The line with each name replaced by the name it had, whole names only ("Pad.2" not in "Pad.21").
std::string Renamed(const std::string& line, const std::vector<std::pair<std::string, std::string>>& made) {
  std::string renamed;
  size_t from = 0;
  for (size_t at = 0; at < line.size();) {
    if (!IsNameStart(line[at])) {
      ++at;
      continue;
    }
    const size_t stem = RunEnd(line, at, IsNameChar);
    const size_t end = stem + 1 < line.size() && line[stem] == '.' ? RunEnd(line, stem + 1, IsDigit) : stem + 1;
    if (end <= stem + 1) {
      at = stem;
      continue;
    }
    std::string found = line.substr(at, end - at);
    for (const auto& [recorded, replayed] : made)
      if (found == replayed) {
        found = recorded;
        break;
      }
    renamed.append(line, from, at - from).append(found);
    from = at = end;
  }
  return renamed.append(line, from, std::string::npos);
}

std::string ReplayFingerprint(QARBaseUnknown* part, bool updateStopped,
                              const std::vector<std::pair<std::string, std::string>>& made, bool profileDefined) {
  std::istringstream in(QARModelFingerprintWithoutDisplay(part));
  std::ostringstream out;
  std::vector<Owner> owners;
  for (std::string line; std::getline(in, line);) {
    line = Renamed(WithoutWordsAndValues(line, " access ", AccessValueEnd), made);
    if (const std::optional<Attribute> attribute = AttributeOf(line)) {
      const auto& [indent, key, value] = *attribute;
      while (!owners.empty() && owners.back().indent + 2 > indent) owners.pop_back();
      if (!owners.empty()) {
        Owner& owner = owners.back();
        const Owner* father = owners.size() > 1 ? &owners[owners.size() - 2] : nullptr;
        if (IsRevolution(owner.type) && key == "UpToCapable") owner.kindsFollowed = prt_revol_upto != 0 && value != "0";
        if (Unjournaled(key, value, owner, father, profileDefined)) continue;
        // The slivers an automatic fillet's build finds are what it found at its last build, which
        // a stopped update left at values the journal no longer holds.
        if (updateStopped && owner.type == "AutoFillet" && key == "_ComputedSlivers") continue;
        // A mirror's copy holds a body once the mirror's build lays it (its source's body reflected
        // about the mirroring element, both read above): a mirror no update built has laid none.
        if (updateStopped && owner.type == "MirroredCopy" && key == "Body") continue;
        if (Unrebuilt(owners)) continue;
        // The range the blend's setback editor gives the distance it shows is the editor's, which
        // no macro line sets. So is the range a circular pattern's panels give the item's rows: up
        // to their counts.
        const bool editorsRange = (key == "Distance" && (owner.type == "SetBack" || owner.type == "PointOnEdge")) ||
                                  ((key == "Row1" || key == "Row2") && owner.type == "CircPattern");
        if (editorsRange) line = WithoutWordsAndValues(line, " range ", RangeValueEnd);
      }
    } else if (const std::optional<Header> header = HeaderOf(line)) {
      while (!owners.empty() && owners.back().indent >= header->indent) owners.pop_back();
      owners.push_back({header->indent, header->type});
      if (Unrebuilt(owners)) continue;
      // A profile edited by another command's OK on the way needs its update as that edition
      // left it, which the replay does not make either.
      // A geometrical set has no result of its own: the extraction that makes one builds what it
      // puts in it, the replay's closing update of the part builds the set too.
      if (updateStopped || (profileDefined && header->type == "Profile") || header->type == "GeometricalSet" ||
          header->type == "OrderedGeometricalSet")
        line = std::string(header->indent, ' ') + header->name + " [" + header->type + "]";
    }
    out << line << "\n";
  }
  return out.str();
}

}  // namespace robustness
