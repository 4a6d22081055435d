// The replace-face classic panel's title and the titles of its labels.
Title = "Replace Face Definition";
FrmRoot.FrmMain.Frame0.Frame1.TargetSurfaceLabel.Title = "Replacing surface:";
FrmRoot.FrmMain.Frame0.Frame2.RemoveFaceLabel.Title = "Faces to remove:";
FrmRoot.FrmMain.Frame0.SupportFrame.ObjectToAlignLabel.Title = "Object to align:";
