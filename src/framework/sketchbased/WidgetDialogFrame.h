// The frame of a sketch-based widget dialog that sets itself up (the pad's drafted-filleted dialog,
// the profile's): it stays open until a button closes it, offers the buttons given with OK as the
// default and Cancel as the escape, has no minimize button, may be resized and is compact only
// vertically.
#pragma once

class QARVidFraDialog;

void SetUpWidgetDialogFrame(QARVidFraDialog& dialog, int buttons);
