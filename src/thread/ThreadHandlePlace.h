// Where the thread's handles (its axis arrow and its depth handle) stand: on the thread's origin,
// along its axis turned the way the thread goes (the x axis when it has none).
#pragma once

#include <functional>
#include <optional>

#include "qar/features/spec.h"
#include "qar/handles.h"
#include "qar/mathematics.h"

struct ThreadHandlePlace {
  QARMathPoint origin;
  QARMathDirection axis;
};

// False when thread is no thread (the handles stay as they are); else true, with place empty while
// the thread lacks its lateral or its limit face (the handles hide).
bool FindThreadHandlePlace(const QARISpecObject_var& thread, std::optional<ThreadHandlePlace>& place);
// Places handle on thread by put and shows it; hides it while the thread lacks a face; leaves it as
// it is when thread is no thread.
void PlaceThreadHandle(QARAuiBasicHandle& handle, const QARISpecObject_var& thread,
                       const std::function<void(const ThreadHandlePlace&)>& put);
