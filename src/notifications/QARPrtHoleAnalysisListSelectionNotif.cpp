// The hole-analysis selection: copying the notification copies the list of row pointers, not the rows.
#include "notifications/QARPrtHoleAnalysisListSelectionNotif.h"

#include "library/VelmorUIFramework.h"

QAR_IMPLEMENT_CLASS(QARPrtHoleAnalysisListSelectionNotif, QARPrtNotification, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

QARPrtHoleAnalysisListSelectionNotif::QARPrtHoleAnalysisListSelectionNotif() = default;
QARPrtHoleAnalysisListSelectionNotif::QARPrtHoleAnalysisListSelectionNotif(
    const QARPrtHoleAnalysisListSelectionNotif&) = default;
QARPrtHoleAnalysisListSelectionNotif& QARPrtHoleAnalysisListSelectionNotif::operator=(
    const QARPrtHoleAnalysisListSelectionNotif&) = default;
QARPrtHoleAnalysisListSelectionNotif::~QARPrtHoleAnalysisListSelectionNotif() = default;
