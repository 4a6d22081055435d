// The engine's entries in the session records (qar/records.h): notifications sent, taken and left
// untaken, and the life-cycle calls it makes on commands.
#pragma once

class QARCommand;
class QARNotification;

namespace qarengine {

void RecordSent(const QARCommand* sender, const QARCommand* target, const QARNotification* notification);
void RecordReceived(const QARCommand* command, const QARNotification* notification);
void RecordUntaken(const QARCommand* target, const QARNotification* notification);
void RecordActivate(const QARCommand* command, int type);
void RecordDeactivate(const QARCommand* command);
void RecordCancel(const QARCommand* command, int type);

}  // namespace qarengine
