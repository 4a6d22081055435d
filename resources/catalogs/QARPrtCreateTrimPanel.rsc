// The trim classic panel's title and the titles of its fields.
TrimTitle = "Trim Definition";
RemoveLumpTitle = "Remove Lump Definition";
Body1ToOperate = "Trim:";
Body2ToOperate = "With:";
Volume1 = "Volume to trim:";
Volume2 = "Cutting volume:";
FacesToRemove = "Faces to remove";
FacesToKeep = "Faces to keep";
