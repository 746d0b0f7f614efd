// Template instances: objects of a scene that are copies of templates from
// content/templates, so that objects every scene carries (the player, the menu root, the
// camera...) are written once and each scene only names them.
//
// Object key (on a top-level object of a scene file):
//   "instances": [ "Player", { "template": "Player", "position": [x, y] or [x, y, z],
//                              "inactive": ["Telo"] }, ... ]
// Each entry makes a copy of that content-folder template while the scene is built and
// places it at the scene root, right after the objects that exist at that moment (so an
// instance list on the first object puts the copies first in scene order). A copy keeps
// the name of the template's root object (no "(Clone)": it is the scene's own object);
// "position" replaces the root's position ([x, y] keeps its z); "inactive" lists paths
// below the copy's root ("Telo", "Telo/Golova") whose own active flag starts false, for a
// scene that shows part of a standard object later. References inside a
// template resolve in the copy first, then among the objects built before it, like any
// template copy; objects of the scene may refer to the copies by path as to any other
// object, since scene references are resolved once the whole scene exists.
//
// A template that does not exist, an instance list below the top level or in a template,
// and a broken template file stop the load with the file, the path and the problem.
#pragma once
