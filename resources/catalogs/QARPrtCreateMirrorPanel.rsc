// Resources of the classic panel of the older mirror of the solid.
MirrorTitle = "Mirror Plane Definition";
Edit2Body = "Current Solid";
Edit2FeatureList = "Feature list";
ObjectFrameLabel.Title = "Mirroring element:";
FeatureFrameLabel.Title = "Object to mirror:";
FrmRoot.FrmMain.ObjectFrame.Help = "Mirroring element";
FrmRoot.FrmMain.ObjectFrame.LongHelp = "Select the plane or planar face to mirror about";
FrmRoot.FrmMain.FeatureFrame.Help = "What is mirrored";
FrmRoot.FrmMain.FeatureFrame.LongHelp = "The current solid or the features the mirror copies";
