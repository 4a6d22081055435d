// The load-time switches that give the thread and tap analysis a preview.
#include "threadanalysis/ThreadAnalysisPreview.h"

#include "qar/settings.h"

bool ThreadAnalysisOffersPreview() { return prt_thread_analysis_geom != 0 || prt_thread_symbolic_view != 0; }
