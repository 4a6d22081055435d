// The thread definition command's feature callbacks: the depth journaled when it changes, the
// position and the type recomputed from the inputs, the thread's node redrawn.
#include "qar/errors.h"
#include "qar/features/events.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/QARPrtThreadPanelVidWidget.h"
#include "thread/ThreadStandards.h"

void QARPrtModifyThreadCom::ManageModelCB(int on) {
  QARIThread_var thread(_Thread);
  if (!on) {
    callbacks_.RemoveAll();
    return;
  }
  if (!thread || !QARIPrtThread_var(_Thread)) return;
  callbacks_.Add(kDepthCB, thread->GetDepthParm().get(), nullptr, [this] { CheckThreadDepth(); });
  callbacks_.Add(kModifyAfterCB, _Thread.get(), QARPrtModifyAfterNotification::ClassName(),
                 [this] { UpdateIconeNode(); });
  callbacks_.Add(kPositionCB, _Thread.get(), QARPrtModifyThreadPositionNotification::ClassName(),
                 [this] { ComputePosition(); });
  callbacks_.Add(kTypeCB, _Thread.get(), QARPrtModifyThreadTypeNotification::ClassName(), [this] { ComputeType(); });
  // The classic panel checks the diameter itself.
  if (_VidPanel)
    callbacks_.Add(kDiameterCB, thread->GetDiameterParm().get(), nullptr, [this] { CheckThreadDiameter(); });
}

// Each change of the depth is journaled, whether typed in a panel or dragged with the handle.
void QARPrtModifyThreadCom::CheckThreadDepth() { Journal(&QARIPrtThreadAuto::put_Depth); }

void QARPrtModifyThreadCom::CheckThreadDiameter() {
  QARUnicodeString shown;
  QARUnicodeString expected;
  if (CheckSupportDiameterWithStandard(_Thread, shown, expected)) return;
  QARError* error = new QARPrtThreadInputError(0x20013, "PrtThreadInp13", "QARPrtErrorMsg");
  const QARUnicodeString texts[] = {shown, expected};
  error->SetNLSParameters(2, texts);
  ManageError(error);
}

void QARPrtModifyThreadCom::ComputePosition() {
  QARIThread_var thread(_Thread);
  if (thread && thread->GetLateralFace() && thread->GetLimitFace())
    if (QARIPrtThread_var prt{_Thread}) prt->RecomputePosition();
}

void QARPrtModifyThreadCom::ComputeType() {
  QARIThread_var thread(_Thread);
  QARIPrtThread_var prt(_Thread);
  if (!thread || !prt || !thread->GetLateralFace()) return;
  const int before = prt->GetPolarity();
  prt->RecomputeType();
  if (_VidWidget && prt->GetPolarity() != before) _VidWidget->RefreshThreadTabButton();
}

void QARPrtModifyThreadCom::UpdateIconeNode() {
  QARIThread_var thread(_Thread);
  if (thread && thread->GetLateralFace() && thread->GetLimitFace())
    if (QARIRedrawEvent_var redraw{_Thread}) redraw->RaiseRedrawEvent();
}
