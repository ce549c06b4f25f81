// placeholder until the files library lands
