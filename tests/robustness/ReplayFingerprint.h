// What a journal replayed as a macro must rebuild of a part: its fingerprint without display and
// without what the library's commands change and journal no line for. Those exceptions are listed
// here, and only here, each with why no macro line carries it:
// - a parameter's access mode: the panels make the second thickness driven or editable with the
//   neutral fibre; the journal has the neutral fibre ("put_NeutralFiber"), not the panel's setting;
// - the outer side of a pocket or groove ("OuterSide"): the side arrow and the panels' outer-side
//   buttons toggle it without an entry (only the side of an open profile is "ReverseInnerSide");
// - the reversal of a revolution's axis (its "Reversed"): the panels reverse it without an entry;
// - the kind of a revolution's limit ("LimitType") while its definition command follows only the
//   angles (the up-to switch off or the revolution not up-to capable): no callback follows the
//   kinds then, so a kind chosen in the panel has no "put_LimitMode";
// - the vector of a prism's direction that has no element: derived from the profile's support
//   when the direction cannot be read, by the definition command and the 3D objects, unjournaled;
// - a chamfer's options ("Extremities", "SymmetricExtent", "TrimSupport", "CornerCap") and hold
//   curves ("HoldCurves"): its definition command writes them to the chamfer with no macro line
//   (the chamfer's automation has entries for its mode, propagation, orientation and elements);
// - an edge fillet's conic option ("ConicMode"), implicit cliff edges ("ImplicitMode") and trim of
//   its ribbons ("TrimRibbon"): its panel and definition command write them with no macro line
//   (the edge fillet's automation has entries for its edges, propagation and variation law);
// - an edge fillet's blends ("Blends", its "Blend" children with their setbacks), their setback
//   value ("SetbackParameter") and relative-setback mode ("RelativeSetback"): the blend field,
//   the setback editor and the relative-setback check write them with no macro line (the edge
//   fillet's automation has no entry for its corners);
// - a flag the host reads as off when it is not set, stored off: a direction's reversal
//   ("Reversed") or a feature's deactivation ("Inactive") set and set back, which no line records;
//   an edge fillet's update status ("UpdateStatus") 0, which the player's creation of a fillet and
//   its command's OK write and a fillet whose command was interrupted never had written;
// - the numbers in the names of the features the macro makes: the factory numbers them after the
//   features of their kind, and the command made some (the group's unused fillets) it removed
//   again; the replayed part's made features take the names they had;
// - after a host fault that stopped an update, or a command that ended without its OK's update,
//   whether each feature is built, the slivers an automatic fillet's build found
//   ("_ComputedSlivers") and the bodies a mirror's build lays in its copies ("Body" of a
//   "MirroredCopy", each its source's body reflected about the mirroring element, which are
//   compared): the OK may leave a feature to update or in error, holding what its last build
//   found, and an interrupted mirror is left as its last build laid it (no body before the first),
//   while the replayed macro ends with the part built;
// - whether a geometrical set is built: it has no result of its own, and the extraction of a
//   feature's geometry builds what it puts in the set it makes, not the set, which the replay's
//   closing update of the part builds;
// - a profile's elements ("Elements") once the profile definition command's OK kept them: that
//   command edits the element list in place and writes no macro line, so the replay keeps the
//   elements the creation journaled.
#pragma once

#include <string>
#include <utility>
#include <vector>

class QARBaseUnknown;

namespace robustness {

// made: the names the replay gave the features it made, each after the name it had where the
// journal was recorded; they read as those. profileDefined: the profile definition command's OK
// kept its elements on the way, and the update its profile then needs.
std::string ReplayFingerprint(QARBaseUnknown* part, bool updateStopped,
                              const std::vector<std::pair<std::string, std::string>>& made = {},
                              bool profileDefined = false);

}  // namespace robustness
