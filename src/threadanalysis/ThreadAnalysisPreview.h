// Whether the thread and tap analysis offers a preview: only when the load-time switches show its
// result geometry or its symbolic view; both panels and the command read it.
#pragma once

bool ThreadAnalysisOffersPreview();
