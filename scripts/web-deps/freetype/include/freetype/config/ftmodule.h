/*
 * The FreeType modules of the browser build, in place of FreeType's list of all of them: the page
 * draws one TrueType font (assets/fonts), hinted by its own instructions and smoothed. The other
 * formats' drivers, the auto-hinter and the other renderers only made the page larger. FreeType's
 * CMake build reads this before its own list, since its build folder's include/ comes first.
 */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
