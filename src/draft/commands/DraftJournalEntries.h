// The journal entries a draft's definition writes on the draft (domain 0) or on the domain of one
// of its sides, as a macro would make the same change.
#pragma once

#include <functional>

#include "qar/features/draftfillet.h"
#include "qar/journal.h"

// method with element's reference first, then what moreArguments adds; nothing without element.
void WriteDraftReferenceEntry(const QARIDraft_var& draft, QARBaseUnknown* element, const char* method, int domain,
                              const std::function<void(QARICallTrac2*)>& moreArguments = nullptr);
// method with the part's null reference: the element is taken away.
void WriteDraftNoElementEntry(const QARIDraft_var& draft, QARBaseUnknown* part, const char* method, int domain);
void WriteDraftIntegerEntry(const QARIDraft_var& draft, int value, const char* method, int domain);
void WriteDraftRealEntry(const QARIDraft_var& draft, double value, const char* method, int domain);
// "SetPullingDirection" with the side's direction.
void WriteDraftPullingDirectionEntry(const QARIDraft_var& draft, int side);
