// QARPrtDraftBSMoreFrame: the help picture of the both-sides draft panel, one image for each tab,
// mode, method and driving side, with the texts of the inputs placed on it: red while an input is
// missing, green otherwise.
#pragma once

#include <vector>

#include "qar/dialog.h"

class QARPrtHelpingPictureFrame;

// The inputs the picture names; the codes SetTextColors takes.
enum QARPrtDraftBSPictureInput {
  DraftBSPartingInput = 0,
  DraftBSPullingDirInput = 1,
  DraftBSNeutrals1Input = 2,
  DraftBSNeutrals2Input = 3
};

class QARPrtDraftBSMoreFrame : public QARDlgFrame {
 public:
  QARPrtDraftBSMoreFrame(QARDialog* father, const QARString& name, int width, int height);
  ~QARPrtDraftBSMoreFrame() override;
  QARPrtDraftBSMoreFrame(const QARPrtDraftBSMoreFrame&) = delete;
  QARPrtDraftBSMoreFrame& operator=(const QARPrtDraftBSMoreFrame&) = delete;

  // tab 1 is the More tab; drivingSide 2 means side 2 drives. Not redrawn yet.
  void ShowPicture(int neutral, int code, int tab, int drivingSide);
  void SetTextColors(std::vector<int> missing);
  QARPrtHelpingPictureFrame* GetHelper() const { return helper_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  QARPrtHelpingPictureFrame* helper_ = nullptr;  // a child of the frame, which the dialog tree ends
};
