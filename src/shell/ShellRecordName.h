// The record that the shell's panels and command keep their version in.
#pragma once

inline constexpr const char* kShellRecordName = "PartShell_TQZVersion";
