auto a = Tr("Game", "Score %1");
auto b = Tr("Menu", "&Work");
auto c = Tr("Menu", "Line\nbreak");
auto d = Tr("Game", "Two\nlines");
