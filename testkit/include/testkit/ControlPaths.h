// How a script names the controls of a panel: by a control's name, or, where several controls
// share it, by the names of frames it lies in, outer first, then its own ("Frame/Control"). The
// frames of a path need not be direct fathers: "FraEnd/CmbEnd" names a CmbEnd anywhere in FraEnd.
#pragma once

#include <string>
#include <vector>

// The names of the named controls a control lies in, outer first, then its own.
using ControlChain = std::vector<std::string>;

// The one chain of chains that path names (its index); a ScriptFailure when none does, which says
// noneText and the paths there are ("; its <kind>: ..."), or when several do, which lists theirs.
size_t TheChainNamed(const std::vector<ControlChain>& chains, const std::string& path, const std::string& noneText,
                     const char* kind);
// The shortest path that names chains[index] alone: its name, with the frames it lies in before it,
// the nearest first, until no other control answers to it (its whole chain when even that is shared).
std::string PathOf(const std::vector<ControlChain>& chains, size_t index);
// Whether a name names a control: a name of blanks names none.
bool IsControlName(const std::string& name);
