// The draft filter may be made by the user.
Instantiable = "true";
