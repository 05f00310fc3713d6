// Inside pc/ the adapters may be told apart: none of these is listed.
inline int pc_side(pc::Adapter a) { return a == pc::Adapter::Cga ? 1 : 0; }
inline const char* pc_name(bool cga) { return cga ? "CGA" : "EGA"; }
