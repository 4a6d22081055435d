// The input error a remark of a stiffener's sketch check raises, in the stiffener's definition
// and creation commands.
#pragma once

// Throws the error of code: a self-intersecting, closed or empty sketch, or any other remark.
[[noreturn]] void RaiseStiffenerSketchRemark(int code);
