// Where the texts of the automatic fillet's help picture stand, in pixels from the picture's
// centre (x to the right, y upwards); the picture is at most 340 by 330.
NlsFacesToFilletXPosId = "-150.0";
NlsFacesToFilletYPosId = "120.0";
NlsTextFuncSurfXPosId = "-150.0";
NlsTextFuncSurfYPosId = "120.0";
NlsCurvatureWarnXPosId = "20.0";
NlsCurvatureWarnYPosId = "140.0";
NlsSliverCrackXPosId = "-60.0";
NlsSliverCrackYPosId = "-20.0";
NlsTextCurvatureRepXPosId = "20.0";
NlsTextCurvatureRepYPosId = "100.0";
NlsTextFilletRadXPosId = "-150.0";
NlsTextFilletRadYPosId = "40.0";
NlsTextRoundRadiusXPosId = "150.0";
NlsTextRoundRadiusYPosId = "40.0";
NlsNOSliverCrackXPosId = "-150.0";
NlsNOSliverCrackYPosId = "-80.0";
NlsPreviewXPosId = "-160.0";
NlsPreviewYPosId = "160.0";
NlsResultXPosId = "160.0";
NlsResultYPosId = "-150.0";
