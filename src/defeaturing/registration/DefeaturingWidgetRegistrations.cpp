// The defeaturing widgets' builders, which their styles' class factory asks for.
#include "defeaturing/vid/QARPrtDefeaturingChamferFilterPanelVidWidget.h"
#include "defeaturing/vid/QARPrtDefeaturingDraftFilterPanelVidWidget.h"
#include "defeaturing/vid/QARPrtDefeaturingFilletFilterPanelVidWidget.h"
#include "defeaturing/vid/QARPrtDefeaturingHoleFilterPanelVidWidget.h"
#include "defeaturing/vid/QARPrtDefeaturingLogoFilterPanelVidWidget.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/vid/QARPrtVidRegistrations.h"

// Registers a builder for each of the six widget classes, five for single filters and one for the
// main panel. The filter dialogs name a style and expect a widget of the matching class, so a new
// widget needs an entry here as well as its dialog.
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingChamferFilterPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingDraftFilterPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingFilletFilterPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingHoleFilterPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingLogoFilterPanelVidWidget);
QAR_PRT_WIDGET_BUILDER(QARPrtDefeaturingPanelVidWidget);
