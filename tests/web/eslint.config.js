// The page's modules, its service worker and the browser tests, linted by scripts/test.sh from
// the top of the repository: eslint -c tests/web/eslint.config.js
import js from "@eslint/js";
import globals from "globals";

const regles = {
  "no-unused-vars": ["error", { args: "after-used", argsIgnorePattern: "^_" }],
  eqeqeq: "error",
  "no-var": "error",
  "prefer-const": "error",
};

export default [
  { ignores: ["**/node_modules/**", "build/**"] },
  js.configs.recommended,
  {
    files: ["web/site/**/*.js", "tests/web/crochets.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
    rules: regles,
  },
  {
    files: ["web/site/sw.js"],
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
    rules: regles,
  },
  {
    files: ["tests/web/**/*.mjs", "bench/web/**/*.mjs", "scripts/**/*.mjs", "tests/web/eslint.config.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    rules: regles,
  },
];
