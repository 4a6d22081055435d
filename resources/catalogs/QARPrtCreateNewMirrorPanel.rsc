// Resources of the classic panel of the mirror of objects.
MirrorTitle = "Mirror Definition";
Edit2Body = "Current Solid";
Edit2FeatureList = "Feature list";
FeatureFrame = "Object to mirror";
MirrorElementLabel.Title = "Mirroring element:";
FeatureFrameLabel.Title = "Object to mirror:";
CheckDesignIntent.Title = "Keep specification";
FrmRoot.FrmMain.RefItemFrame.SelectObject.Help = "Objects to mirror";
FrmRoot.FrmMain.RefItemFrame.SelectObject.LongHelp = "Select the features or bodies the mirror copies";
FrmRoot.FrmMain.MirrorElemFrame.MirrorElement.Help = "Mirroring element";
FrmRoot.FrmMain.MirrorElemFrame.MirrorElement.LongHelp = "Select the plane or planar face to mirror about";
